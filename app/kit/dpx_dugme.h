#pragma once

#include "app/kit/ikon.h"

#include <QAbstractButton>
#include <QMargins>

#include <functional>

class QVariantAnimation;

namespace tarvix {

// What a DpxDugme is made with.
struct DpxDugmeAyari {
    QString etiket{}; // may be empty: icon alone
    Ikon simge{};     // optional
    bool birincil = false;
    std::function<void()> eylem{}; // optional
    QString ipucu{};               // tooltip, optional
    QMargins ic{14, 7, 14, 7};     // inner spacing
    bool tehlike = false;          // a primary button in red, for an action that destroys
};

// The kit's button: primary (blue, or red for a destructive action) or secondary (white with a
// border), an optional icon and label. Without an action the button looks and hovers the same but
// a click does nothing and the pointer stays the arrow: screens use that for buttons that are
// momentarily unavailable. A disabled button is drawn faded; a busy one shows a turning mark in
// place of its icon and label, at the same size.
// It takes the keyboard focus only by Tab, never from a click, so a click on a toolbar button
// leaves the caret where the user was typing.
class DpxDugme : public QAbstractButton {
    Q_OBJECT
public:
    using Ayar = DpxDugmeAyari;

    explicit DpxDugme(Ayar ayar, QWidget *parent = nullptr);
    ~DpxDugme() override;

    void setEtiket(const QString &etiket);
    QString etiket() const { return etiket_; }
    void setSimge(Ikon simge);
    void setBirincil(bool birincil);
    bool birincil() const { return birincil_; }
    void setTehlike(bool tehlike);
    bool tehlike() const { return tehlike_; }
    void setMesgul(bool mesgul);
    bool mesgul() const { return mesgul_; }
    // An empty function leaves the button without an action.
    void setEylem(std::function<void()> eylem);
    bool eylemVar() const { return static_cast<bool>(eylem_); }
    void setIpucu(const QString &ipucu) { setToolTip(ipucu); }
    void setIcBosluk(QMargins ic);

    bool uzerinde() const { return uzerinde_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void keyPressEvent(QKeyEvent *) override;

private:
    void uzerindeAyarla(bool uzerinde);
    void imleciAyarla();

    QString etiket_; // kept apart from QAbstractButton's text, which would turn "&" into a shortcut
    Ikon simge_;
    bool birincil_ = false;
    bool tehlike_ = false;
    bool mesgul_ = false;
    QWidget *donen_ = nullptr; // the busy mark, made on first use
    std::function<void()> eylem_;
    QMargins ic_;
    bool uzerinde_ = false;
    qreal gecis_ = 0; // 0 idle … 1 under the mouse
    QVariantAnimation *animasyon_;
};

} // namespace tarvix
