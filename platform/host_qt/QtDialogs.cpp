/*
 * Runs the message, file and colour dialogs modally with Qt widgets and translates between the ui
 * request and answer structs and Qt's own types. Each Run function configures a dialog on the
 * stack from its request, blocks in exec(), then reads the result back; the file and colour
 * dialogs give std::nullopt when the user cancels. The file dialog also turns the filter string
 * into Qt name filters and, for pictures, gains a preview pane. That pane sends the highlighted
 * path to a background loader and shows the picture once it is delivered back to the GUI thread.
 */
#include "platform/host_qt/QtDialogs.h"

#include "platform/codecs/OpenPictureFilter.h"
#include "platform/codecs/PictureRegistry.h"
#include "platform/codecs/PreviewLoader.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>

#include <cctype>

namespace host_qt {

namespace {

constexpr int kPreviewSide = 200;

// Reads the bytes as UTF-8, which is also what toStdString() writes, so text and paths survive the
// trip in both directions.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Makes a glob match either case by turning each letter into a two-letter set: "*.bmp" becomes
// "*.[bB][mM][pP]". Other characters, the wildcards among them, pass through unchanged.
std::string CaseFreeGlob(const std::string& pattern) {
    std::string out;
    for (char c : pattern) {
        // std::isalpha is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes.
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalpha(u)) {
            out += '[';
            out += static_cast<char>(std::tolower(u));
            out += static_cast<char>(std::toupper(u));
            out += ']';
        } else {
            out += c;
        }
    }
    return out;
}

QPixmap ToPixmap(const gfx::Bitmap& b) {
    const gfx::Bitmap rgb = b.Format() == gfx::PixelFormat::Bgr24 ? b : b.ToBgr24();
    // This QImage only borrows the pixels of `rgb`, a local. The copy() below gives the pixmap's
    // source pixels of its own, so nothing points into the bitmap after the return.
    QImage image(rgb.Data(), rgb.Width(), rgb.Height(), rgb.Stride(), QImage::Format_BGR888);
    return QPixmap::fromImage(image.copy());
}

// The highlighted file, fitted into the pane by our own readers on a worker:
// the dialog stays responsive, and a highlight that moves on drops what was
// asked before.
class PreviewPane : public QLabel {
  public:
    // Widgets may be touched only on the GUI thread, so the loader's callback merely queues a call
    // to Show(). The queued lambda holds its own copy of the picture, which therefore outlives the
    // callback.
    explicit PreviewPane(QWidget* parent)
        : QLabel(parent),
          loader_(kPreviewSide, kPreviewSide,
                  [this](std::uint64_t ticket, std::optional<gfx::Bitmap> pic) {
                      // Called under the loader's lock, which the pane's
                      // destruction takes first: `this` is alive here.
                      QMetaObject::invokeMethod(
                          this, [this, ticket, pic] { Show(ticket, pic); },
                          Qt::QueuedConnection);
                  }) {}

    // Folders and paths that no longer exist also go to the loader, as an empty request, and the
    // old preview is cleared at once. For a file the old preview stays until the new result
    // arrives.
    void Highlight(const QString& path) {
        const bool file = QFileInfo(path).isFile();
        loader_.Request(file ? path.toStdString() : std::string());
        if (!file) clear();
    }

  private:
    void Show(std::uint64_t ticket, const std::optional<gfx::Bitmap>& pic) {
        // A result may already be queued when the highlight moves on: if A's picture arrives after
        // B was requested, its ticket is no longer current and it is dropped here.
        if (!loader_.IsCurrent(ticket)) return;
        if (pic)
            setPixmap(ToPixmap(*pic));
        else
            clear();
    }

    // Destroyed before the widget, so no delivery outlives it.
    codecs::PreviewLoader loader_;
};

// Relies on Qt's own file dialog being laid out as a grid, so DontUseNativeDialog must be set
// before this call. With any other layout the dialog simply stays without a preview.
void AddPreviewPane(QFileDialog& dialog) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid) return;
    auto* pane = new PreviewPane(&dialog); // owned by the dialog
    pane->setObjectName("preview");
    pane->setFixedSize(kPreviewSide + 8, kPreviewSide + 8);
    pane->setAlignment(Qt::AlignCenter);
    pane->setFrameShape(QFrame::StyledPanel);
    // The column index equals the current column count, so the pane lands in a new column at the
    // right, spanning every existing row.
    grid->addWidget(pane, 0, grid->columnCount(), grid->rowCount(), 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, pane,
                     [pane](const QString& path) { pane->Highlight(path); });
}

} // namespace

// Keeps the order of the parsed filters, because RunFileDialog maps filter indexes by position.
// "*.*" becomes "*", since as a glob it would miss names without a dot.
QStringList NameFilters(const std::string& filter) {
    QStringList out;
    for (const ui::FileFilter& f : ui::ParseFileFilter(filter)) {
        QStringList globs;
        for (const std::string& p : f.patterns)
            globs << Q(p == "*.*" ? "*" : CaseFreeGlob(p));
        // Parentheses in the description would be read as patterns by Qt.
        QString description = Q(f.description);
        description.replace('(', '[').replace(')', ']');
        // For example, description "Bitmaps (*.bmp)" with pattern "*.bmp" gives "Bitmaps [*.bmp]
        // (*.[bB][mM][pP])".
        out << description + " (" + globs.join(' ') + ")";
    }
    return out;
}

ui::MessageResult RunMessageBox(const ui::MessageBoxRequest& r, QWidget* parent) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (r.icon) {
    case ui::MessageIcon::None:
        break;
    case ui::MessageIcon::Error:
        icon = QMessageBox::Critical;
        break;
    case ui::MessageIcon::Warning:
        icon = QMessageBox::Warning;
        break;
    case ui::MessageIcon::Information:
        icon = QMessageBox::Information;
        break;
    case ui::MessageIcon::Question:
        icon = QMessageBox::Question;
        break;
    }
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (r.buttons) {
    case ui::MessageButtons::Ok:
        buttons = QMessageBox::Ok;
        break;
    case ui::MessageButtons::OkCancel:
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case ui::MessageButtons::YesNo:
        buttons = QMessageBox::Yes | QMessageBox::No;
        break;
    case ui::MessageButtons::YesNoCancel:
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    }
    QMessageBox box(icon, Q(r.caption), Q(r.text), buttons, parent);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return ui::MessageResult::Ok;
    case QMessageBox::Yes:
        return ui::MessageResult::Yes;
    case QMessageBox::No:
        return ui::MessageResult::No;
    // A pressed Cancel button lands here too; a box without one answers with a result its caller
    // can expect.
    default:
        // Closed with Escape or the window's close button.
        return r.buttons == ui::MessageButtons::Ok      ? ui::MessageResult::Ok
               : r.buttons == ui::MessageButtons::YesNo ? ui::MessageResult::No
                                                        : ui::MessageResult::Cancel;
    }
}

std::optional<ui::FileDialogAnswer> RunFileDialog(const ui::FileDialogRequest& r, QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const bool save = r.kind == ui::FileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet, so kOptFileMustExist counts only when
    // opening.
    dialog.setFileMode(save || !r.Has(ui::kOptFileMustExist) ? QFileDialog::AnyFile
                                                             : QFileDialog::ExistingFile);
    if (save && !r.Has(ui::kOptOverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!r.title.empty()) dialog.setWindowTitle(Q(r.title));
    if (!r.defaultExt.empty()) dialog.setDefaultSuffix(Q(r.defaultExt));
    const bool picture = r.kind == ui::FileDialogKind::OpenPicture;
    // Without a filter of its own the picture dialog offers every picture format.
    const QStringList filters = NameFilters(
        picture && r.filter.empty() ? std::string(codecs::kOpenPictureFilter) : r.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The request counts filters from 1, Qt's list from 0. With three filters, 0 gives entry 0
        // and 7 gives entry 2. The check for an empty list keeps the clamp's upper bound from
        // falling below its lower one.
        const int index = std::clamp(r.filterIndex, 1, static_cast<int>(filters.size())) - 1;
        dialog.selectNameFilter(filters[index]);
    }
    if (!r.initialDir.empty() && QFileInfo(Q(r.initialDir)).isDir())
        dialog.setDirectory(Q(r.initialDir));
    // Comes after the folder is set, so that a fileName with an absolute path takes precedence
    // over initialDir.
    if (!r.fileName.empty()) dialog.selectFile(Q(r.fileName));
    dialog.setSizeGripEnabled(true);
    if (picture) AddPreviewPane(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    ui::FileDialogAnswer answer;
    answer.fileName = dialog.selectedFiles().front().toStdString();
    // Back to counting from 1; indexOf() gives -1 for a filter not in the list, which ends up as
    // 1.
    answer.filterIndex =
        std::max(1, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1);
    return answer;
}

std::optional<ui::ColorDialogAnswer> RunColorDialog(const ui::ColorDialogRequest& r,
                                                    QWidget* parent) {
    const int slotCount = QColorDialog::customCount();
    // Qt keeps the custom colours for the whole process, not per dialog. Every slot is written,
    // with white where the request has none, so colours from an earlier dialog do not show up;
    // request entries beyond slotCount are ignored.
    for (int i = 0; i < slotCount; ++i) {
        const gfx::Color c =
            i < static_cast<int>(r.customColors.size()) ? r.customColors[i] : gfx::Color::White();
        QColorDialog::setCustomColor(i, QColor(c.R(), c.G(), c.B()));
    }
    QColorDialog dialog(QColor(r.color.R(), r.color.G(), r.color.B()), parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    ui::ColorDialogAnswer answer;
    answer.color = gfx::Color(static_cast<std::uint8_t>(chosen.red()),
                              static_cast<std::uint8_t>(chosen.green()),
                              static_cast<std::uint8_t>(chosen.blue()));
    // The answer carries all the slots, including those padded with white, so it can hold more
    // colours than the request did. After a cancel, edits to the slots are not reported.
    for (int i = 0; i < slotCount; ++i) {
        const QColor c = QColorDialog::customColor(i);
        answer.customColors.emplace_back(static_cast<std::uint8_t>(c.red()),
                                         static_cast<std::uint8_t>(c.green()),
                                         static_cast<std::uint8_t>(c.blue()));
    }
    return answer;
}

} // namespace host_qt
