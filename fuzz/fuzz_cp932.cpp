#include "fuzzfile.h"

#include "common/cp932.h"
#include "common/textfile.h"

// The decoder, the encoder on what it decoded, and the line reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QString text = common::cp932::decode(bytes);
    (void)common::cp932::encode(text);
    (void)common::cp932::fromTypedText(text);
    common::TextReader reader(bytes);
    while (!reader.atEnd())
        (void)reader.readLine();
    return 0;
}
