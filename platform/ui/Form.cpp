#include "platform/ui/Form.h"

#include "platform/ui/Appearance.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/ListView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

#include <set>

namespace gui {

namespace {

QPointer<QMdiArea> g_mdiArea;
QPointer<Form> g_active;
Form::ShowHook g_showHook;

std::set<Form*>& liveForms()
{
    static std::set<Form*> forms;
    return forms;
}

constexpr int kTwipsPerPixel = 15;

}  // namespace

Form::Form(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(ProgramIcon());
    liveForms().insert(this);
}

Form::~Form()
{
    liveForms().erase(this);
}

void Form::load()
{
    if (loaded_) return;
    loaded_ = true;
    designSize_ = size();
    ApplyFontTable(this);
    guarded([this] { Form_Load(); });
    // Installed last, so the window sees keys before any filter of a control.
    watchKeys();
}

void Form::watchKeys()
{
    installEventFilter(this);
    const auto children = findChildren<QWidget*>();
    for (QWidget* w : children) w->installEventFilter(this);
}

void Form::setTopmost(bool on)
{
    topmost_ = on;
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

QMdiSubWindow* Form::subWindow() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void Form::announceShown()
{
    if (g_showHook) g_showHook(this);
}

void Form::showModal()
{
    load();
    if (unloaded_) return;   // Form_Load closed it again
    if (isVisible()) return;
    QPointer<Form> self(this);
    QPointer<Form> previous(g_active);

    QWidget* owner = QApplication::activeWindow();
    if (owner == this) owner = nullptr;
    Qt::WindowFlags flags = Qt::Dialog;
    if (topmost_) flags |= Qt::WindowStaysOnTopHint;
    setParent(owner, flags);
    setWindowModality(Qt::ApplicationModal);
    modal_ = true;

    QEventLoop loop;
    connect(this, &Form::unloaded, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    activateWindow();
    setActiveForm(this);
    announceShown();
    if (self && !unloaded_) loop.exec(QEventLoop::DialogExec);

    if (g_active == self || !g_active) setActiveForm(previous);
}

void Form::showModeless()
{
    load();
    if (unloaded_) return;
    if (QMdiSubWindow* sw = subWindow()) {
        sw->show();
        sw->raise();
        if (g_mdiArea) g_mdiArea->setActiveSubWindow(sw);
        return;
    }
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    if (!g_mdiArea) {
        showStandalone();
        return;
    }
    // The child window opens at the designed size (sizeHint), or maximised
    // when the window asked for it (setWindowState) before it was shown.
    const bool maksimal = windowState() & Qt::WindowMaximized;
    if (maksimal) setWindowState(windowState() & ~Qt::WindowMaximized);
    QMdiSubWindow* sw = g_mdiArea->addSubWindow(this);
    sw->setAttribute(Qt::WA_DeleteOnClose);
    sw->setWindowIcon(windowIcon());
    show();
    if (maksimal)
        sw->showMaximized();
    else
        sw->show();
    g_mdiArea->setActiveSubWindow(sw);
    setActiveForm(this);
    announceShown();
}

void Form::showStandalone()
{
    load();
    if (unloaded_) return;
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    setParent(nullptr, topmost_ ? Qt::Window | Qt::WindowStaysOnTopHint : Qt::Window);
    show();
    activateWindow();
    setActiveForm(this);
    announceShown();
}

bool Form::unload()
{
    if (unloaded_) return true;
    if (QMdiSubWindow* sw = subWindow()) return sw->close();
    return close();
}

void Form::discard()
{
    if (unloaded_) return;
    unloaded_ = true;
    releaseInstance();
    if (g_active == this) g_active = nullptr;
    hide();
    Q_EMIT unloaded();
    if (QMdiSubWindow* sw = subWindow())
        sw->deleteLater();
    else
        deleteLater();
}

void Form::closeEvent(QCloseEvent* e)
{
    if (unloaded_) {
        e->accept();
        return;
    }
    bool cancel = false;
    guarded([&] { Form_Unload(cancel); });
    if (cancel) {
        e->ignore();
        return;
    }
    e->accept();
    unloaded_ = true;
    releaseInstance();
    if (g_active == this) g_active = nullptr;
    Q_EMIT unloaded();
    if (QMdiSubWindow* sw = subWindow()) {
        // Closed from inside (not through the child window's frame): take the
        // empty frame away too.
        QMetaObject::invokeMethod(sw, &QMdiSubWindow::close, Qt::QueuedConnection);
    }
}

void Form::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (loaded_ && !unloaded_) guarded([this] { Form_Resize(); });
}

bool Form::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && isWindow() && !unloaded_) setActiveForm(this);
    return QWidget::event(e);
}

QAbstractButton* Form::accessKeyButton(const QKeyEvent* k) const
{
    // Only a child window shares its keys with the main window's menu bar; a
    // window of its own (a dialog) has them to itself.
    if (!subWindow() || k->modifiers() != Qt::AltModifier) return nullptr;
    const int key = k->key();
    if (!((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))) return nullptr;
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
    QAbstractButton* found = nullptr;
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || !b->isEnabled() || QKeySequence::mnemonic(b->text()) != wanted) continue;
        if (found) return nullptr;   // two buttons of the window share it: Qt's own turn-taking
        found = b;
    }
    return found;
}

bool Form::eventFilter(QObject* o, QEvent* e)
{
    // A button's access key (Alt + its underlined letter) presses it while
    // the window is active, also where a menu title of the main window has
    // the same letter ("&Cari!" and "&Control Panel"): the window is what the
    // user works in, and the menu stays reachable with Alt alone. Taking the
    // key here keeps it from the menu bar's shortcut.
    if (e->type() == QEvent::ShortcutOverride && !unloaded_ && accessKeyButton(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    if (e->type() == QEvent::KeyPress && !unloaded_) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape && cancelButton_) {
            if (cancelButton_->isEnabled()) cancelButton_->click();
            return true;
        }
        bool handled = false;
        if (keyPreview_) guarded([&] { handled = Form_KeyDown(k); });
        if (handled) return true;
        if (QAbstractButton* b = accessKeyButton(k)) {
            if (!k->isAutoRepeat()) b->click();
            return true;
        }
        // The program is worked by keyboard: Enter (or the keypad's Enter)
        // on a focused button presses it, once (a held key does not repeat
        // the press).
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            auto* b = qobject_cast<QAbstractButton*>(o);
            if (b && (qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b))) {
                if (!k->isAutoRepeat() && b->isEnabled()) b->click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

QSize Form::sizeHint() const
{
    if (layout() || !designSize_.isValid()) return QWidget::sizeHint();
    return designSize_;
}

int Form::outerWidthTwips() const
{
    const QWidget* w = subWindow() ? static_cast<const QWidget*>(subWindow()) : this;
    return w->frameGeometry().width() * kTwipsPerPixel;
}

int Form::outerHeightTwips() const
{
    const QWidget* w = subWindow() ? static_cast<const QWidget*>(subWindow()) : this;
    return w->frameGeometry().height() * kTwipsPerPixel;
}

bool Form::isMinimizedForm() const
{
    return isMinimized() || (subWindow() && subWindow()->isMinimized());
}

void Form::setWidthTwips(QWidget* w, int twips)
{
    if (twips >= 0) w->resize(Twips(twips), w->height());
}

void Form::setHeightTwips(QWidget* w, int twips)
{
    if (twips >= 0) w->resize(w->width(), Twips(twips));
}

void Form::setMdiArea(QMdiArea* area)
{
    g_mdiArea = area;
    if (area) {
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow* sw) {
            if (!sw) return;
            if (auto* f = qobject_cast<Form*>(sw->widget())) setActiveForm(f);
        });
    }
}

QMdiArea* Form::mdiArea()
{
    return g_mdiArea;
}

Form* Form::activeForm()
{
    return g_active;
}

void Form::setActiveForm(Form* f)
{
    if (f == g_active) return;
    if (f && (f->unloaded_ || !f->loaded_)) return;
    g_active = f;
    if (f) guarded([f] { f->Form_Activate(); });
}

void Form::setShowHook(ShowHook hook)
{
    g_showHook = std::move(hook);
}

void Form::destroyAll()
{
    g_active = nullptr;
    while (!liveForms().empty()) {
        Form* f = *liveForms().begin();
        f->unloaded_ = true;
        f->releaseInstance();
        liveForms().erase(f);
        if (QMdiSubWindow* sw = f->subWindow()) {
            delete sw;
        } else {
            delete f;
        }
    }
}

}  // namespace gui
