/*
 * Declares helpers that show or hide several widgets in one call.
 */
#pragma once

#include <initializer_list>

class QWidget;

namespace common {

void showAll(std::initializer_list<QWidget *> widgets);
void hideAll(std::initializer_list<QWidget *> widgets);

} // namespace common
