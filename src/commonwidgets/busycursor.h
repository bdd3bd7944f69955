#pragma once

namespace common {

// The hourglass pointer for the length of a scope. Call release() before a
// message box so the user never sees the hourglass over a message.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

    void release();

private:
    bool m_active = true;
};

} // namespace common
