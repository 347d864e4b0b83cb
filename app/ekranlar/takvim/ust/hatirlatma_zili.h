#pragma once

#include "app/kit/dpx_acilir_dugme.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QVariantAnimation;

namespace tarvix {

class HatirlatmaKutusu;
class DpxKoseRozeti;
class HatirlatmaPaneli;
class Kapsayici;
class TkBildirim;
class ZilServisi;

// The top bar's reminder bell: the unread count as a badge, a shake when new reminders arrive,
// and the reminder panel as a popup under it. It takes no room while the reminder service does
// not run. While it is there, reminder dialogs and in-app toasts use it as their context.
class HatirlatmaZili : public DpxAcilirDugme {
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
    bool dolu() const; // the solid bell: some reminder is unread
    qreal aci() const; // the shake's angle now, in radians
    bool isaretleniyor() const { return isaretleniyor_; }

    HatirlatmaPaneli *panel() const;

    void yenile();
    void gecmis();
    void etkinligiAc(const TkBildirim &hatirlatma);
    void bildir(const QString &metin, bool hata);
    QCoro::Task<> tumunuOku();

protected:
    QWidget *paneliKur(QWidget *acilir) override;
    void acildi() override;
    void simgeCiz(QPainter &ressam, const QRectF &kare, bool vurgu) override;

private:
    void servisDegisti();
    void durumDegisti();

    Kapsayici *oturum_ = nullptr;
    QPointer<HatirlatmaKutusu> kutu_;
    ZilServisi &servis_;
    Git git_;
    bool isaretleniyor_ = false;
    int sonYeniSayaci_ = 0;
    QPointer<DpxKoseRozeti> rozet_;
    QVariantAnimation *sallanma_;
    QPointer<HatirlatmaPaneli> panel_;
};

} // namespace tarvix
