#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QDate>
#include <QPointer>

#include <functional>

class QFrame;

namespace tarvix {

class Kapsayici;
class KoseRozeti;
class MiniTakvimAylari;
class MiniTakvimKaynagi;
class MiniTakvimPaneli;

// The top bar's calendar button: today's event count as a badge, and the mini calendar as a popup
// under it. It takes no room while the user may not see the calendar.
class MiniTakvimDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    using Git = std::function<void(const QString &rota)>;

    explicit MiniTakvimDugmesi(Kapsayici &oturum, QWidget *ust = nullptr);
    MiniTakvimDugmesi(MiniTakvimAylari &aylar, MiniTakvimKaynagi &kaynak, Git git, QWidget *ust = nullptr);
    ~MiniTakvimDugmesi() override;

    // The popup while it is shown, else null.
    QFrame *acilir() const;
    MiniTakvimPaneli *panel() const;
    int rozetSayisi() const { return rozetSayisi_; }
    void degistir();
    void kapat();

    QSize sizeHint() const override { return {36, 48}; }
    // The badge while it shows, else null.
    QLabel *rozet() const;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    bool hitButton(const QPoint &konum) const override;

private:
    void yetkiGuncelle();
    void rozetGuncelle();
    void ac();
    QRect kare() const { return {0, 6, 36, 36}; }

    MiniTakvimAylari &aylar_;
    MiniTakvimKaynagi &kaynak_;
    Git git_;
    QDate izlenenAy_;
    int rozetSayisi_ = 0;
    bool uzerinde_ = false;
    QPointer<KoseRozeti> rozet_;
    QPointer<QFrame> acilir_;
    QPointer<MiniTakvimPaneli> panel_;
};

} // namespace tarvix
