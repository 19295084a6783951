// The base of every window of the program.
//
// A window exists as one global instance, created when it is first referred to
// (FormT<T>::instance()) and gone once it has closed: the next reference makes
// a fresh one. A window is loaded once (Form_Load) before it is first shown,
// and is shown either modal (its caller waits until it has closed), modeless
// as a child of the main window's MDI area, or modeless as a window of its own.
//
// Events a window may handle:
//   Form_Load      once, before the first showing
//   Form_Activate  whenever it becomes the active window, also when a window
//                  it showed modally has closed
//   Form_Unload    before it closes, with the chance to refuse
//   Form_Resize    when its size changes (after loading)
//   Form_KeyDown   every key before its controls see it (setKeyPreview)
// Esc presses the cancel button (setCancelButton) wherever the focus is;
// Enter on a focused button presses it, unless Form_KeyDown took the key.
// In a child window of the main window, a button's access key (Alt + its
// underlined letter) presses it, before the main menu's titles.
#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QMdiArea;
class QMdiSubWindow;

namespace gui {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Runs Form_Load once; later calls do nothing.
    void load();
    bool isLoaded() const { return loaded_; }

    // Shows the window modal and returns when it has closed. A window that is
    // already open modeless stays as it is.
    void showModal();
    // Shows the window modeless: as a child of the MDI area when one is set,
    // else as a window of its own. An open window comes to the front.
    void showModeless();
    // Shows the window modeless as a window of its own, outside the MDI area.
    void showStandalone();
    // Closes the window through its Form_Unload; false when it refused.
    bool unload();
    bool isUnloaded() const { return unloaded_; }
    // Closes the window at once, without its closing rule (a test that failed
    // half way through a modal window uses it to get out).
    void discard();
    bool isShownModal() const { return modal_; }
    QMdiSubWindow* subWindow() const;

    // Outer size (border and caption included) in twips.
    int outerWidthTwips() const;
    int outerHeightTwips() const;
    // Whether the window (or its child-window frame) is minimised: layouts
    // then leave the controls as they are.
    bool isMinimizedForm() const;
    // Layout steps of Form_Resize: a control's width or height in twips. A
    // negative value (a very small window) is skipped, and the next step runs.
    static void setWidthTwips(QWidget* w, int twips);
    static void setHeightTwips(QWidget* w, int twips);

    // A window laid out by positions (no layout) asks for the size it had
    // when it was loaded, so a child window opens at its design size.
    QSize sizeHint() const override;

    static void setMdiArea(QMdiArea* area);
    static QMdiArea* mdiArea();
    static Form* activeForm();
    // Makes f the active window; runs its Form_Activate when it was not active.
    static void setActiveForm(Form* f);

    // Called after any window is shown (tests answer modal windows with it).
    using ShowHook = std::function<void(Form*)>;
    static void setShowHook(ShowHook hook);
    // Deletes every window at once, without their closing rules (test teardown).
    static void destroyAll();

Q_SIGNALS:
    void unloaded();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload(bool& cancel) { (void)cancel; }
    virtual void Form_Resize() {}
    virtual bool Form_KeyDown(QKeyEvent* e) { (void)e; return false; }

    void setKeyPreview(bool on) { keyPreview_ = on; }
    void setCancelButton(QAbstractButton* b) { cancelButton_ = b; }
    // Keeps the window above all others (about and sign-in windows).
    void setTopmost(bool on);

    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Frees the window's global slot, so the next reference makes a new one.
    virtual void releaseInstance() {}

private:
    void watchKeys();
    void announceShown();
    // The one visible, enabled button of this child window whose access key
    // the key is; nullptr for a window of its own or when none (or two) has it.
    QAbstractButton* accessKeyButton(const QKeyEvent* k) const;

    QSize designSize_;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool modal_ = false;
    bool keyPreview_ = false;
    bool topmost_ = false;
    QPointer<QAbstractButton> cancelButton_;
};

template <class T>
class FormT : public Form {
public:
    using Form::Form;
    // The window's one global instance; created here when there is none.
    static T& instance()
    {
        if (!slot()) slot() = new T();
        return *slot();
    }
    static bool exists() { return slot() != nullptr; }
    static T* existing() { return slot(); }

protected:
    ~FormT() override { release(); }
    void releaseInstance() override { release(); }

private:
    void release()
    {
        if (slot() == static_cast<Form*>(this)) slot() = nullptr;
    }
    static T*& slot()
    {
        static T* p = nullptr;
        return p;
    }
};

}  // namespace gui
