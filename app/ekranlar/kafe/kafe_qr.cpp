#include "app/ekranlar/kafe/kafe_qr.h"

#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

namespace tarvix {

namespace {

QCoro::Task<bool> cagriYaz(KafeIstemci *istemci, qint64 cagriId, bool kapat, QString istekId) {
    co_await istemci->qrCagriDurum(cagriId, std::move(istekId), kapat);
    co_return true;
}

} // namespace

QList<KafeQrSiparis> KafeQrKuyruk::bekleyenler() const {
    QList<KafeQrSiparis> l;
    for (const KafeQrSiparis &s : siparisler)
        if (s.durum == u"pending_waiter")
            l << s;
    return l;
}

QList<KafeQrCagri> KafeQrKuyruk::acikCagrilar() const {
    QList<KafeQrCagri> l;
    for (const KafeQrCagri &c : cagrilar)
        if (c.durum == u"acik")
            l << c;
    return l;
}

QSet<qint64> KafeQrKuyruk::qrBekleyenMasalar() const {
    QSet<qint64> s;
    for (const KafeQrSiparis &o : bekleyenler())
        s.insert(o.masaId);
    return s;
}

QSet<qint64> KafeQrKuyruk::hesapIsteyenMasalar() const {
    QSet<qint64> s;
    for (const KafeQrCagri &c : acikCagrilar())
        if (c.hesap())
            s.insert(c.masaId);
    return s;
}

QSet<qint64> KafeQrKuyruk::garsonCagiranMasalar() const {
    QSet<qint64> s;
    for (const KafeQrCagri &c : acikCagrilar())
        if (!c.hesap())
            s.insert(c.masaId);
    return s;
}

KafeQrDenetleyici::KafeQrDenetleyici(Kapsayici &oturum) : KafeQrDenetleyici(kafeIstemciProvider(oturum)) {}

KafeQrDenetleyici::KafeQrDenetleyici(KafeIstemci &istemci, QObject *ust) : QObject(ust), istemci_(istemci) {}

void KafeQrDenetleyici::ayarla(KafeQrDurumu durum) {
    if (durum == durum_)
        return;
    durum_ = std::move(durum);
    Q_EMIT degisti();
}

void KafeQrDenetleyici::panel(bool acik) {
    KafeQrDurumu d = durum_;
    d.panelAcik = acik;
    ayarla(std::move(d));
}

QCoro::Task<> KafeQrDenetleyici::yenile() {
    co_return;
}

void KafeQrDenetleyici::revGeldi(const KafeRev &) {}

QCoro::Task<> KafeQrDenetleyici::cagri(KafeQrCagri cagri, bool kapat) {
    const QString anahtar = QStringLiteral("cagri-") + QString::number(cagri.id);
    if (durum_.islemde.contains(anahtar))
        co_return;
    {
        KafeQrDurumu d = durum_;
        d.islemde.insert(anahtar);
        d.hata.clear();
        ayarla(std::move(d));
    }
    QPointer<KafeQrDenetleyici> ben(this);
    KafeIstemci *istemci = &istemci_;
    const qint64 id = cagri.id;
    std::function<QCoro::Task<bool>(QString)> yazma = [istemci, id, kapat](QString istekId) {
        return cagriYaz(istemci, id, kapat, std::move(istekId));
    };
    std::exception_ptr hata;
    try {
        const std::optional<QString> yok;
        const std::chrono::milliseconds gecikme(2000);
        co_await kafeYaz<bool>(yazma, yok, gecikme);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    {
        KafeQrDurumu d = durum_;
        d.islemde.remove(anahtar);
        ayarla(std::move(d));
    }
    co_await yenile();
    if (hata)
        std::rethrow_exception(hata);
}

KafeQrDenetleyici &kafeQrProvider(Kapsayici &oturum) {
    return oturum.al<KafeQrDenetleyici>();
}

} // namespace tarvix
