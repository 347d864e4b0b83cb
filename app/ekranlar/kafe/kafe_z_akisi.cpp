/*
 * Runs the Z close as a write flow whose pending record is kept on disk. kapat prepares the record
 * and starts the flow; the flow comes back through kalicilik with a request id to store the
 * record, or with none to clear it. kur puts a new flow in place when another user or company
 * signs in, and diskiOku then looks for that user's stored close and hands it to the flow.
 */
#include "app/ekranlar/kafe/kafe_z_akisi.h"

#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/kasa_yerel_depo.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QDateTime>
#include <QPointer>

namespace tarvix {

namespace {

// A free coroutine keeps its parameters in its own frame, so the lambda that starts it may be gone
// before the answer arrives.
QCoro::Task<KafeKapanisSonucu> zKapat(KafeIstemci *istemci, QString istekId, QString not_, double sayilan) {
    const Json veri = co_await istemci->kasaOturumuKapat(std::move(istekId), std::move(not_), sayilan);
    co_return KafeKapanisSonucu::json(veri);
}

} // namespace

// Static, with a QPointer and the setup number, so that a call from a flow that has been replaced,
// or whose owner is gone, ends without touching the store.
QCoro::Task<> KafeZAkisiKaynagi::kalicilik(QPointer<KafeZAkisiKaynagi> ben, quint64 kurulum,
                                           std::optional<QString> istekId) {
    if (!ben || ben->kurulum_ != kurulum)
        co_return;
    co_await ben->kaydet(std::move(istekId));
}

std::optional<KafeBekleyenZ> KafeBekleyenZ::json(const Json &m) {
    const QString id = kfMetin(m, {"istek_id"});
    if (!ksIslemIdGecerli(id))
        return std::nullopt;
    // A missing amount becomes a null Json and fails the number test below. The text "120" is
    // refused too, while the number 0 is accepted.
    const Json tutar = m.is_object() && m.contains("sayilan_nakit") ? m["sayilan_nakit"] : Json();
    if (!tutar.is_number())
        return std::nullopt;
    return KafeBekleyenZ{id, tutar.get<double>(), kfMetin(m, {"not"})};
}

Json KafeBekleyenZ::toJson() const {
    Json m = Json::object();
    m["istek_id"] = istekId.toStdString();
    m["sayilan_nakit"] = sayilanNakit;
    m["not"] = not_.toStdString();
    // The time is only written; json does not read it back.
    m["zaman"] = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
    return m;
}

KafeZAkisiKaynagi::KafeZAkisiKaynagi(Kapsayici &oturum)
    : KafeZAkisiKaynagi(kafeIstemciProvider(oturum), kasaYerelDepoProvider(oturum),
                        kafeOturumProvider(oturum)) {
    oturumKapsayici_ = &oturum;
    // Only another user or company starts over: a changed polling setting keeps an unclear close.
    if (AuthNotifier *auth = oturum.bul<AuthNotifier>())
        connect(auth, &AuthNotifier::degisti, this, [this] {
            const KafeOturum yeni = kafeOturumProvider(*oturumKapsayici_);
            if (yeni == kimlik_)
                return;
            // The new identity comes before kur, because kur starts the read of the file named
            // after it. yenilendi comes last, so listeners find the new flow in akis().
            kimlik_ = yeni;
            kur();
            Q_EMIT yenilendi();
        });
}

KafeZAkisiKaynagi::KafeZAkisiKaynagi(KafeIstemci &istemci, KasaYerelDepo &depo, KafeOturum oturum,
                                     QObject *ust)
    : QObject(ust), istemci_(istemci), depo_(depo), kimlik_(oturum) {
    kur();
}

KafeZAkisiKaynagi::~KafeZAkisiKaynagi() {
    if (akis_)
        akis_->kapat();
}

QString KafeZAkisiKaynagi::dosyaAdi(qint64 firma, qint64 kullanici) {
    return QStringLiteral("bekleyen_kafe_z_%1_%2").arg(firma).arg(kullanici);
}

void KafeZAkisiKaynagi::kur() {
    if (akis_)
        akis_->kapat();
    // A diskiOku still waiting under the former number sees the difference and drops its result.
    ++kurulum_;
    hazirlanan_.reset();
    bekleyen_.reset();
    diskOkundu_ = false;
    QPointer<KafeZAkisiKaynagi> ben(this);
    const quint64 kurulum = kurulum_;
    akis_ = std::make_unique<KafeZAkisi>(KafeYoklamaAyari{}, [ben, kurulum](std::optional<QString> id) {
        return kalicilik(ben, kurulum, std::move(id));
    });
    // With nobody signed in there is no record to look for, so the disk counts as read at once,
    // without diskOkunduSinyali.
    if (kimlik_.kullaniciId > 0)
        diskiOku();
    else
        diskOkundu_ = true;
}

QCoro::Task<> KafeZAkisiKaynagi::diskiOku() {
    QPointer<KafeZAkisiKaynagi> ben(this);
    const quint64 kurulum = kurulum_;
    const QString ad = dosyaAdi(kimlik_.firmaId, kimlik_.kullaniciId);
    KasaYerelDepo *depo = &depo_;
    const Json veri = co_await depo->oku(ad);
    // ben is tested first, since kurulum_ may be read only while the object lives.
    if (!ben || kurulum_ != kurulum)
        co_return;
    diskOkundu_ = true;
    // A close started during the read wins: the stored one goes back only into an idle flow.
    if (const std::optional<KafeBekleyenZ> kayit = KafeBekleyenZ::json(veri);
        kayit && akis_->asama() == KafeAkisAsamasi::bos) {
        bekleyen_ = kayit;
        akis_->geriYukle(kayit->istekId, eylem(kayit->sayilanNakit, kayit->not_));
    }
    Q_EMIT diskOkunduSinyali();
}

QCoro::Task<> KafeZAkisiKaynagi::kaydet(std::optional<QString> istekId) {
    const QString ad = dosyaAdi(kimlik_.firmaId, kimlik_.kullaniciId);
    KasaYerelDepo *depo = &depo_;
    QPointer<KafeZAkisiKaynagi> ben(this);
    if (istekId) {
        if (!hazirlanan_)
            throw std::runtime_error("no pending close");
        // The prepared record has the amount and the note but a blank id; the flow supplies the id
        // here.
        KafeBekleyenZ kayit = *hazirlanan_;
        kayit.istekId = *istekId;
        Json veri = kayit.toJson();
        // The flow sends nothing when the record is not on disk: it throws, and the flow stops.
        const bool yazildi = co_await depo->yaz(ad, std::move(veri));
        if (!yazildi)
            throw std::runtime_error("pending close not stored");
        // bekleyen_ follows the disk, so it is set only after the write has succeeded.
        if (ben)
            bekleyen_ = kayit;
        co_return;
    }
    // {} rather than no file: a later read finds the record gone, not a damaged file.
    co_await depo->yaz(ad, Json::object());
    if (ben)
        bekleyen_.reset();
}

// The action captures the client and copies of the values, not this, so only the client has to
// outlive a send.
KafeZAkisi::Eylem KafeZAkisiKaynagi::eylem(double sayilanNakit, QString not_) const {
    KafeIstemci *istemci = &istemci_;
    return [istemci, sayilanNakit, not_](QString istekId) {
        return zKapat(istemci, std::move(istekId), not_, sayilanNakit);
    };
}

QCoro::Task<std::optional<KafeKapanisSonucu>> KafeZAkisiKaynagi::kapat(double sayilanNakit, QString not_) {
    const QString not2 = not_.trimmed();
    // Must be set before baslat, because kaydet throws when asked to store a close that was not
    // prepared.
    hazirlanan_ = KafeBekleyenZ{QString(), sayilanNakit, not2};
    KafeZAkisi *akis = akis_.get();
    KafeZAkisi::Eylem e = eylem(sayilanNakit, not2);
    co_return co_await akis->baslat(std::move(e));
}

KafeZAkisiKaynagi &kafeZAkisiProvider(Kapsayici &oturum) {
    return oturum.al<KafeZAkisiKaynagi>();
}

} // namespace tarvix
