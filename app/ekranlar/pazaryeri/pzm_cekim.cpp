/*
 * Runs the manual order pull of one channel: it decides whether a pull is allowed, sends it,
 * counts down the wait, and reports the outcome by signals. A pull carries a request id that
 * survives an uncertain answer, so that a retry repeats the same request instead of starting a
 * second one. In that uncertain case the server's last manual pull time is compared with the
 * reading taken before the first send. Since the object can be destroyed while a coroutine is
 * suspended, members are touched again only after a QPointer check.
 */
#include "app/ekranlar/pazaryeri/pzm_cekim.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/pazaryeri/pzm_detay.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"

#include <QTimer>

#include <algorithm>

namespace tarvix {

PzmCekimDenetleyici::PzmCekimDenetleyici(Kapsayici &oturum, QString kanal, QObject *ust)
    : QObject(ust), oturum_(&oturum), kanal_(std::move(kanal)) {}

PzmCekimDenetleyici::~PzmCekimDenetleyici() = default;

// Replaces the inputs but leaves kaliciNeden_ alone, so a lasting refusal from the server keeps
// the button off after an update too.
void PzmCekimDenetleyici::ayarla(const Girdi &girdi) {
    girdi_ = girdi;
    Q_EMIT degisti();
}

// A clock set in saat_ replaces the system clock, which makes the countdown computed in belirsiz
// controllable.
QDateTime PzmCekimDenetleyici::simdi() const {
    return saat_ ? saat_() : QDateTime::currentDateTime();
}

// A running pull takes precedence over the countdown; with 42 seconds left and no pull running,
// the text is "Şimdi çek · 42 sn".
QString PzmCekimDenetleyici::etiket() const {
    if (cekiliyor_)
        return QStringLiteral("Çekiliyor…");
    if (kalanSn_ < 1)
        return QStringLiteral("Şimdi çek");
    return QStringLiteral("Şimdi çek · %1 sn").arg(kalanSn_);
}

bool PzmCekimDenetleyici::etkin() const {
    return girdi_.yetenek.destek && kaliciNeden_.isEmpty() && girdi_.kapaliNeden.isEmpty() &&
           girdi_.entegrasyonAktif && girdi_.yetkili && kalanSn_ <= 0 && !cekiliyor_;
}

// Gives the first reason that applies, with the countdown ahead of the rest because it passes by
// itself. During a running pull no reason is found, so the general hint is shown.
QString PzmCekimDenetleyici::ipucu() const {
    QString neden;
    if (kalanSn_ > 0)
        neden = QStringLiteral("İki çekim arasında en az 1 dakika olmalı; %1 sn sonra yeniden çekilebilir.")
                    .arg(kalanSn_);
    else if (!girdi_.kapaliNeden.isEmpty())
        neden = girdi_.kapaliNeden;
    else if (girdi_.yetenek.destek) {
        if (!kaliciNeden_.isEmpty())
            neden = kaliciNeden_;
        else if (!girdi_.entegrasyonAktif)
            neden = QStringLiteral("Entegrasyon kapalı; ayarlar web panelinde.");
        else if (!girdi_.yetkili)
            neden = PzmHata::yetkiMetni(QStringLiteral("orders.edit"));
    } else {
        neden = girdi_.yetenek.neden.isEmpty() ? QStringLiteral("\"Şimdi çek\" bu pazaryerinde yakında.")
                                               : girdi_.yetenek.neden;
    }
    return etkin() || neden.isEmpty() ? kIpucu : neden;
}

// Stops a running timer first, so a new count starts with a full second. The signal goes out
// before the early return, so a count of 0 also refreshes the button. With elle_ set no timer
// starts, and tik has to be called from elsewhere.
void PzmCekimDenetleyici::geriSay(int n) {
    if (zamanlayici_)
        zamanlayici_->stop();
    kalanSn_ = n;
    Q_EMIT degisti();
    if (kalanSn_ <= 0 || elle_)
        return;
    if (!zamanlayici_) {
        zamanlayici_ = new QTimer(this);
        zamanlayici_->setInterval(1000);
        connect(zamanlayici_, &QTimer::timeout, this, &PzmCekimDenetleyici::tik);
    }
    zamanlayici_->start();
}

void PzmCekimDenetleyici::tik() {
    if (kalanSn_ <= 0)
        return;
    --kalanSn_;
    if (kalanSn_ <= 0 && zamanlayici_)
        zamanlayici_->stop();
    Q_EMIT degisti();
}

// Copies what it needs before the first suspension and touches no member afterwards, so it can
// finish even if the controller is gone. A failed read is swallowed and does not stop the pull.
QCoro::Task<PzmCekimDenetleyici::SonElle> PzmCekimDenetleyici::sonElleOku(bool tekrarli) {
    const PzmIstemci istemci = pzmIstemciProvider(*oturum_);
    const QString kanal = kanal_;
    const PzmBekleme bekle = bekleme_;
    SonElle s;
    try {
        std::function<QCoro::Task<PzmOperasyon>()> oku = [istemci, kanal] {
            return istemci.operasyon(kanal);
        };
        // Before a send one try is enough: a slow or failing read must not hold the pull back.
        PzmOperasyon o;
        if (tekrarli) {
            PzmOperasyon okunan = co_await pzmOkumaTekrarli<PzmOperasyon>(std::move(oku), bekle);
            o = std::move(okunan);
        } else {
            PzmOperasyon okunan = co_await oku();
            o = std::move(okunan);
        }
        // A known reading with no time means that the server has no manual pull on record, which
        // differs from not knowing.
        s.biliniyor = o.senkron.sonElleVar;
        if (!o.senkron.sonElle.isEmpty())
            s.zaman = crTarihOku(o.senkron.sonElle);
        // A value that does not read as a time tells nothing.
        if (!o.senkron.sonElle.isEmpty() && !s.zaman)
            s.biliniyor = false;
    } catch (...) {
    }
    co_return s;
}

QCoro::Task<> PzmCekimDenetleyici::cek() {
    // A disabled button never pulls, whatever called it.
    if (cekiliyor_ || kalanSn_ >= 1 || !etkin())
        co_return;
    QPointer<PzmCekimDenetleyici> ben(this);
    // Set before the first suspension, so a second click during the reading or the send is turned
    // away by the check above.
    cekiliyor_ = true;
    Q_EMIT degisti();
    // An id left from an uncertain attempt is reused together with its earlier reading, so the
    // comparison still starts from the time before the first send.
    if (!bekleyenKimlik_) {
        bekleyenKimlik_ = pzmIstekKimligi();
        SonElle once = co_await sonElleOku(false);
        if (!ben)
            co_return;
        oncekiSonElle_ = std::move(once);
    }
    const PzmIstemci istemci = pzmIstemciProvider(*oturum_);
    const QString kanal = kanal_, kimlik = *bekleyenKimlik_;
    Kapsayici *oturum = oturum_;
    QCoro::Task<IstekYaniti<PzmCekimSonucu>> cekim = yanitiBekle(istemci.siparisCek(kanal, kimlik));
    const IstekYaniti<PzmCekimSonucu> yanit = co_await std::move(cekim);
    const std::optional<PzmCekimSonucu> &sonuc = yanit.deger;
    if (sonuc) {
        if (!ben)
            co_return;
        // The outcome is known, so the next pull must be a new request with its own id.
        bekleyenKimlik_.reset();
        pzmTazele(*oturum, true);
        const QString baslik = sonuc->tekrar ? QStringLiteral("Çekim daha önce yapılmıştı (aynı istek)")
                               : sonuc->sirada ? QStringLiteral("Çekim sıraya alındı")
                                               : QStringLiteral("Siparişler çekildi");
        const QString metin =
            sonuc->sirada
                ? QStringLiteral("Otomatik çekim 1-2 dakika içinde çalışır; yeni siparişler listeye düşer.")
                : QStringLiteral("%1 sipariş · %2 yeni · %3 güncellendi")
                      .arg(sonuc->cekilen)
                      .arg(sonuc->yeni)
                      .arg(sonuc->guncellenen);
        // Cleared before the signals, because geriSay emits degisti and listeners must already see
        // the pull as finished. The wait is clamped: 0 becomes 1 second and 5000 becomes 3600.
        cekiliyor_ = false;
        Q_EMIT bildirim(baslik, metin, false);
        geriSay(int(std::clamp<qint64>(girdi_.beklemeSn, 1, 3600)));
        co_return;
    }
    const PzmHata h = PzmHata::den(yanit.hata);
    if (!ben)
        co_return;
    // Only a definite failure drops the id; an uncertain one keeps it for the retry.
    if (!h.sonucBelirsiz())
        bekleyenKimlik_.reset();
    if (h.kod() == 429) {
        // A missing wait counts as 60 seconds and a long one is cut to an hour. The countdown
        // itself informs the user, so no message is sent.
        const qint64 n = h.bekleSn();
        cekiliyor_ = false;
        geriSay(int(n < 1 ? 60 : std::min<qint64>(n, 3600)));
        co_return;
    }
    if (h.kod() == 501 || h.kod() == 403 || h.rotaYok()) {
        // These refusals will not pass by waiting, so the text is kept, disables the button and
        // becomes its tooltip.
        kaliciNeden_ = h.message();
    } else if (h.sonucBelirsiz()) {
        co_await belirsiz();
        if (!ben)
            co_return;
    } else {
        Q_EMIT bildirim(QStringLiteral("Çekim yapılamadı"), h.message(), true);
    }
    cekiliyor_ = false;
    Q_EMIT degisti();
}

QCoro::Task<> PzmCekimDenetleyici::belirsiz() {
    QPointer<PzmCekimDenetleyici> ben(this);
    Kapsayici *oturum = oturum_;
    const PzmIstemci istemci = pzmIstemciProvider(*oturum_);
    const QString kanal = kanal_;
    const PzmBekleme bekle = bekleme_;
    std::optional<PzmOperasyon> op;
    try {
        std::function<QCoro::Task<PzmOperasyon>()> oku = [istemci, kanal] {
            return istemci.operasyon(kanal);
        };
        PzmOperasyon o = co_await pzmOkumaTekrarli<PzmOperasyon>(std::move(oku), bekle);
        op = std::move(o);
    } catch (...) {
    }
    if (!ben)
        co_return;
    // The lists are refreshed before the outcome is judged, since the pull may have brought orders
    // in even when its answer was lost.
    pzmTazele(*oturum, true);
    if (!op || !op->senkron.sonElleVar) {
        Q_EMIT bildirim(QStringLiteral("Çekimin sonucu belirsiz"),
                        QStringLiteral("Sunucudan çekim bilgisi alınamadı; biraz sonra listeyi yenileyin. "
                                       "Yeniden denerseniz aynı istek gider."),
                        true);
        co_return;
    }
    if (const auto izin = crTarihOku(op->senkron.sonrakiElleIzin)) {
        const qint64 kalan = simdi().secsTo(*izin);
        // A permitted time 45 seconds ahead starts a count of 45, one two hours ahead is capped at
        // 600, and a past one starts none.
        if (kalan > 0)
            geriSay(int(std::min<qint64>(kalan, 600)));
    }
    const std::optional<QDateTime> sonra = crTarihOku(op->senkron.sonElle);
    // Both times are the server's: the pull started when its manual start moved on since the read
    // before the first send. Without that earlier reading nothing can be said.
    if (!oncekiSonElle_.biliniyor) {
        Q_EMIT bildirim(QStringLiteral("Çekimin sonucu belirsiz"),
                        QStringLiteral("Çekimin başlayıp başlamadığı doğrulanamadı; biraz sonra listeyi "
                                       "yenileyin. Yeniden denerseniz aynı istek gider."),
                        true);
        co_return;
    }
    // With 10:00 before the send, 10:05 now means started and 10:00 means not started. If there
    // was no earlier manual pull, any time now counts as started.
    const bool basladi = sonra && (!oncekiSonElle_.zaman || *sonra > *oncekiSonElle_.zaman);
    if (basladi)
        Q_EMIT bildirim(QStringLiteral("Çekim sunucuda başladı"),
                        QStringLiteral("Başlangıç: %1. Yeni siparişler birkaç dakika içinde listeye yansır.")
                            .arg(crTarihSaat(op->senkron.sonElle)),
                        false);
    else
        Q_EMIT bildirim(QStringLiteral("Çekim sunucuda başlamadı (doğrulandı)"),
                        QStringLiteral("Yeniden deneyebilirsiniz; aynı istek gider, çift çekim olmaz."),
                        true);
}

} // namespace tarvix
