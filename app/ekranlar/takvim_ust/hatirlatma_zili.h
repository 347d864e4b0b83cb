#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QFrame;
class QVariantAnimation;

namespace tarvix {

class HatirlatmaKutusu;
class KoseRozeti;
class HatirlatmaPaneli;
class Kapsayici;
class TkBildirim;
class ZilServisi;

// The top bar's reminder bell: the unread count as a badge, a shake when new reminders arrive,
// and the reminder panel as a popup under it. It takes no room while the reminder service does
// not run. While it is there, reminder dialogs and in-app toasts use it as their context.
class HatirlatmaZili : public QAbstractButton {
    Q_OBJECT
public:
    using Git = std::function<void(const QString &rota)>;
    static constexpr int kSallanmaMs = 900;

    explicit HatirlatmaZili(Kapsayici &oturum, QWidget *ust = nullptr);
    HatirlatmaZili(HatirlatmaKutusu &kutu, ZilServisi &servis, Git git, QWidget *ust = nullptr);
    ~HatirlatmaZili() override;

    // "" at 0, the number, "99+" from 100.
    static QString rozetMetni(qint64 okunmamis);
    QString rozet() const;
    bool dolu() const;          // the solid bell: some reminder is unread
    qreal aci() const;          // the shake's angle now, in radians
    bool isaretleniyor() const { return isaretleniyor_; }

    QFrame *acilir() const;     // the popup while it is shown, else null
    HatirlatmaPaneli *panel() const;

    void ac();
    void kapat();
    void degistir();
    void yenile();
    void gecmis();
    void etkinligiAc(const TkBildirim &hatirlatma);
    void bildir(const QString &metin, bool hata);
    QCoro::Task<> tumunuOku();

    QSize sizeHint() const override { return {36, 48}; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    void servisDegisti();
    void durumDegisti();
    QRect kare() const { return {0, 6, 36, 36}; }

    Kapsayici *oturum_ = nullptr;
    QPointer<HatirlatmaKutusu> kutu_;
    ZilServisi &servis_;
    Git git_;
    bool uzerinde_ = false;
    bool isaretleniyor_ = false;
    int sonYeniSayaci_ = 0;
    QPointer<KoseRozeti> rozet_;
    QVariantAnimation *sallanma_;
    QPointer<QFrame> acilir_;
    QPointer<HatirlatmaPaneli> panel_;
};

} // namespace tarvix
