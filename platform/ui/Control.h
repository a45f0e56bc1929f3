#pragma once

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Rect.h"
#include "platform/ui/Component.h"
#include "platform/ui/ControlStyle.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MouseButton.h"
#include "platform/ui/ShiftState.h"

#include <functional>
#include <string>

namespace ui {

class Form;
class WinControl;

using MouseEvent = std::function<void(MouseButton button, ShiftState shift, int x, int y)>;
using MouseMoveEvent = std::function<void(ShiftState shift, int x, int y)>;
using NotifyEvent = std::function<void()>;

// A rectangle on a parent: bounds, visibility, enabled state, colour, font,
// cursor, hint, caption and the mouse and paint hooks. A plain Control is
// windowless ("graphic"): it paints on its parent and lies below the
// windowed siblings. Coordinates of events and Paint are the control's own.
class Control : public Component {
  public:
    explicit Control(Component* owner);
    ~Control() override;

    WinControl* Parent() const { return parent_; }
    void SetParent(WinControl* parent);
    // The form the control is on (nullptr while it has no parent chain to one).
    Form* ParentForm() const;
    virtual bool IsWindowed() const { return false; }

    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
    void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
    void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
    void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
    // Negative sizes become 0. Resize() runs when the size changed.
    virtual void SetBounds(int left, int top, int width, int height);
    gfx::Rect BoundsRect() const { return bounds_; }
    gfx::Rect ClientRect() const { return {0, 0, Width(), Height()}; }
    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    void SetClientWidth(int v) { SetWidth(v); }
    void SetClientHeight(int v) { SetHeight(v); }

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible itself and all parents up to a showing form.
    bool Showing() const;

    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool v);

    gfx::Color Color() const;
    void SetColor(gfx::Color c);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool v);

    const gfx::Font& Font() const;
    void SetFont(const gfx::Font& f);
    // The font with another colour: labels that turn grey and back.
    void SetFontColor(gfx::Color c);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool v);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& text);

    ui::Cursor Cursor() const { return cursor_; }
    void SetCursor(ui::Cursor c);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& text) { hint_ = text; }
    bool ShowHint() const;
    void SetShowHint(bool v);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool v) { parentShowHint_ = v; }

    unsigned Style() const { return style_; }
    void SetStyle(unsigned s) { style_ = s; }

    // Repaint of the control's area at the next pump.
    void Invalidate();
    // Paints what is invalid on the form now and shows it.
    void Update();
    // Invalidate() then Update().
    void Repaint();
    void Refresh() { Repaint(); }

    // To the top (or bottom) of the controls of its kind on the parent.
    void BringToFront();
    void SendToBack();

    gfx::Point ClientToScreen(gfx::Point p) const;
    gfx::Point ScreenToClient(gfx::Point p) const;
    // The control's rectangle in form coordinates.
    gfx::Rect FormRect() const;
    gfx::Point ClientToForm(gfx::Point p) const;

    bool MouseCapture() const;
    void SetMouseCapture(bool capture);

    NotifyEvent OnClick;
    MouseEvent OnMouseDown;
    MouseMoveEvent OnMouseMove;
    MouseEvent OnMouseUp;
    NotifyEvent OnMouseEnter;
    NotifyEvent OnMouseLeave;
    NotifyEvent OnResize;

  protected:
    // Draws the control; the canvas' origin is the control's top-left and
    // its clip the visible part of the control within the form's buffer.
    virtual void Paint(gfx::Canvas& canvas);
    // Defaults fire the matching event.
    virtual void MouseDown(MouseButton button, ShiftState shift, int x, int y);
    virtual void MouseMove(ShiftState shift, int x, int y);
    virtual void MouseUp(MouseButton button, ShiftState shift, int x, int y);
    virtual void MouseEnter();
    virtual void MouseLeave();
    // From the left release inside the pressed control, before MouseUp().
    virtual void Click();
    // After the size changed.
    virtual void Resize();
    // After the caption or the font in use changed (also through the parent).
    virtual void TextChanged();
    virtual void FontChanged();
    virtual void ColorChanged();
    virtual void VisibleChanged();
    // An accelerator key pressed on the form; true when consumed.
    virtual bool DialogChar(Key key);
    // True when Paint() sets every pixel of the control (what lies below
    // need not be drawn first).
    virtual bool PaintsEveryPixel() const;
    // True when Paint() costs in proportion to its clip and does nothing
    // besides drawing, so the parent may paint only the parts that no opaque
    // sibling above covers, in several pieces (pictures).
    virtual bool PaintsInPieces() const { return false; }
    // The picture whose plain copy, its top-left at `offset` in client
    // coordinates, is all that Paint() does (24 bits, no key, no scaling),
    // or nullptr. The parent then copies it itself, row by row together
    // with the pictures next to it in z-order.
    virtual const gfx::Bitmap* CopiedPicture(gfx::Point& offset) const {
        (void)offset;
        return nullptr;
    }

  private:
    friend class WinControl;
    friend class Form;
    void PaintAt(gfx::Bitmap& buffer, gfx::Point origin, gfx::Rect clip);

    WinControl* parent_ = nullptr;
    gfx::Rect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    gfx::Color color_ = gfx::Color::BtnFace();
    bool parentColor_ = false;
    gfx::Font font_;
    bool parentFont_ = true;
    std::string caption_;
    ui::Cursor cursor_ = ui::Cursor::Default;
    std::string hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    unsigned style_ = kStyleCaptureMouse | kStyleClicks;
};

} // namespace ui
