#pragma once

#include "platform/ui/ColorDialogRequest.h"
#include "platform/ui/FileDialogRequest.h"
#include "platform/ui/MessageBoxRequest.h"

#include <QStringList>
#include <optional>

class QWidget;

namespace host_qt {

ui::MessageResult RunMessageBox(const ui::MessageBoxRequest& r, QWidget* parent);
std::optional<ui::FileDialogAnswer> RunFileDialog(const ui::FileDialogRequest& r, QWidget* parent);
std::optional<ui::ColorDialogAnswer> RunColorDialog(const ui::ColorDialogRequest& r,
                                                    QWidget* parent);

// Our filter as Qt name filters. Patterns become case-insensitive globs
// ("*.gif" -> "*.[gG][iI][fF]"), since the program's filters match without
// regard to case; the dialog hides these details and shows the descriptions.
QStringList NameFilters(const std::string& filter);

} // namespace host_qt
