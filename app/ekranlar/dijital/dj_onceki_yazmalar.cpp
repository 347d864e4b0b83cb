/*
 * Shows a band for writes an earlier run left without an answer and lets the user query them,
 * count them as saved or send them again. The constructor makes one Akis for each stored record of
 * the given kind, and the first oku compares them with the server; until that is done guncelle
 * keeps the widget hidden. While oku, sorgula or tekrarGonder works, calisiyor_ turns further
 * actions away. The widget may be destroyed during any wait, so each coroutine tests a QPointer to
 * it after every co_await before touching a member.
 */
#include "app/ekranlar/dijital/dj_onceki_yazmalar.h"

#include "app/ekranlar/dijital/dj_bekleyen.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/yazma_akisi_temeli.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace tarvix {

namespace {

// Turns the yes or no of a lookup into the answer an Akis query gives: an empty object when the
// write was found, none when it was not.
QCoro::Task<std::optional<Json>> geriOku(std::function<QCoro::Task<bool>(DijitalIstemci, BekleyenYazma)> bul,
                                         DijitalIstemci istemci, BekleyenYazma kayit) {
    QCoro::Task<bool> arama = bul(std::move(istemci), std::move(kayit));
    const bool var = co_await std::move(arama);
    co_return var ? std::optional<Json>(Json::object()) : std::nullopt;
}

// "dosya:" takes "dosya:12" but not the bare "dosya:", while "gorev:yeni" takes only itself.
bool turdan(const QString &tur, const QString &anahtar) {
    return tur.endsWith(u':') ? anahtar.startsWith(tur) && anahtar.size() > tur.size() : anahtar == tur;
}

} // namespace

DjOncekiYazmalar::DjOncekiYazmalar(Kapsayici &oturum, DjOncekiTur tur, QWidget *ust)
    : QWidget(ust), oturum_(oturum), tur_(std::move(tur)) {
    setObjectName(tur_.ad + QStringLiteral("-kutusu"));
    auto *duzen = dpxDikeyDuzen(this, 0);
    const QPointer<DjOncekiYazmalar> ben(this);
    // Wraps a member coroutine as a button handler that does nothing once the widget is gone. The
    // Task may be dropped at once, because a QCoro task starts when called and runs on after its
    // Task object is destroyed.
    const auto calistir = [ben](QCoro::Task<> (DjOncekiYazmalar::*is)()) {
        return [ben, is] {
            if (!ben)
                return;
            QCoro::Task<> t = (ben.data()->*is)();
            Q_UNUSED(t);
        };
    };
    bant_ = new BelirsizBant({.ad = tur_.ad,
                              .baslik = QStringLiteral("Sonuç belirsiz"),
                              .dugmeler = {{.etiket = BelirsizBant::kSorgula,
                                            .ad = tur_.ad + QStringLiteral("-sorgula"),
                                            .eylem = calistir(&DjOncekiYazmalar::sorgula),
                                            .birincil = true,
                                            .mesgulGosterir = true},
                                           {.etiket = BelirsizBant::kKaydedildiSay,
                                            .ad = tur_.ad + QStringLiteral("-kaydedildi"),
                                            .eylem = calistir(&DjOncekiYazmalar::kaydedildiSay)},
                                           {.etiket = BelirsizBant::kTekrarDene,
                                            .ad = tur_.ad + QStringLiteral("-tekrar"),
                                            .eylem = calistir(&DjOncekiYazmalar::tekrarGonder)}}},
                             this);
    duzen->addWidget(bant_);

    // Only what an earlier run left: this session's records belong to its open windows.
    DijitalBekleyenler &bekleyenler = oturum_.al<DijitalBekleyenler>();
    const std::shared_ptr<BekleyenYazmalar> &dosya = bekleyenler.dosya();
    // Without a file of pending writes there is nothing to restore, and the band stays hidden.
    if (dosya) {
        const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
        for (const auto &[anahtar, yazma] : dosya->hepsi()) {
            // A record without a valid time cannot be placed before this session, so it is left
            // alone like the session's own.
            if (!turdan(tur_.anahtar, anahtar) || !yazma.zaman.isValid() ||
                yazma.zaman >= bekleyenler.acilis())
                continue;
            // The query holds copies of the lookup, the client and the record, because it can run
            // long after this loop has ended.
            Akis::Sonuclandirma sorgu = [bul = tur_.bul, istemci, yazma](QString) {
                return geriOku(bul, istemci, yazma);
            };
            auto *a = new Akis({}, std::move(sorgu), dijitalAkisAyari(true), this);
            a->bekleyenDosyasiAyarla(dosya, anahtar);
            // None when the kind has no sender or refuses this record, as when an upload's file is
            // gone. The Akis then gets an empty send function, and gonderilebilir stays false so
            // that tekrarGonder passes the record over.
            const std::optional<Akis::Gonderim> gonderim =
                tur_.gonderim ? tur_.gonderim(istemci, yazma) : std::nullopt;
            if (!a->bekleyeniGeriYukle(
                    [&gonderim](const Json &) { return gonderim.value_or(Akis::Gonderim()); })) {
                // It is in no list and has no connection yet, so it can be deleted directly
                // instead of staying a child until the widget goes.
                delete a;
                continue;
            }
            connect(a, &YazmaAkisiTemeli::degisti, this, &DjOncekiYazmalar::guncelle);
            kayitlar_.append({anahtar, yazma, a, gonderim.has_value()});
        }
    }
    guncelle();
}

DjOncekiYazmalar::~DjOncekiYazmalar() = default;

// kayitlar_ keeps settled records too, so the current stage of each Akis decides what is open. The
// result is a copy: a record that settles in the middle of a caller's loop does not change the
// list being walked.
QList<DjOncekiYazmalar::Kayit> DjOncekiYazmalar::aciklar() const {
    QList<Kayit> l;
    for (const Kayit &k : kayitlar_)
        if (k.akis && k.akis->asama() == YazmaAsamasi::belirsiz)
            l << k;
    return l;
}

int DjOncekiYazmalar::acikSayisi() const {
    return int(aciklar().size());
}

void DjOncekiYazmalar::guncelle() {
    // A later sorgula or tekrarGonder sets calisiyor_ as well, but ilkOkumaBitti_ is true by then,
    // so the band stays up and shows itself busy instead of vanishing.
    const QList<Kayit> acik = aciklar();
    // Nothing is said of them before the screen's first read has read them back.
    if (acik.isEmpty() || !okundu_ || (calisiyor_ && !ilkOkumaBitti_)) {
        bant_->goster(QString(), false);
        hide();
        return;
    }
    QStringList tanimlar;
    // Both flags can be true at once. With one sendable record and one that is not, the text
    // explains the resend and gives the reason for the other, and the resend button stays visible.
    bool gonderilebilir = false;
    bool gonderilemez = false;
    bool mesgul = calisiyor_;
    for (const Kayit &k : acik) {
        tanimlar << (tur_.tanim ? tur_.tanim(k.yazma) : k.anahtar);
        gonderilebilir = gonderilebilir || k.gonderilebilir;
        gonderilemez = gonderilemez || !k.gonderilebilir;
        mesgul = mesgul || k.akis->sorguluyor();
    }
    QString metin =
        YazmaAkisiTemeli::kOncekiOturumdan + QStringLiteral(": ") + tanimlar.join(QStringLiteral(", ")) +
        QStringLiteral(". Sunucudaki kayıtlarda görünmüyor; yanıtı alınamadan program kapanmıştı. ");
    if (gonderilebilir)
        metin +=
            QStringLiteral("\"Tekrar dene\" aynı işlem numarasıyla gönderir; sunucu ilkini aldıysa ikinci "
                           "kopya oluşmaz.");
    if (gonderilemez && !tur_.neden.isEmpty())
        metin += (gonderilebilir ? QStringLiteral(" ") : QString()) + tur_.neden;
    if (DpxDugme *d = bant_->dugme(tur_.ad + QStringLiteral("-tekrar")))
        d->setVisible(gonderilebilir);
    show();
    bant_->goster(metin, mesgul);
}

// A count of 1 shows the title alone and 3 adds a line with the number. The signal goes out once
// for the whole batch, and not at all for 0.
void DjOncekiYazmalar::bildir(int sayi) {
    if (sayi < 1)
        return;
    dpxBildirim(this, YazmaAkisiTemeli::kOkunandaKaydedildi,
                {.alt = sayi == 1 ? QString() : QStringLiteral("%1 işlem kaydedilmiş.").arg(sayi)});
    Q_EMIT kaydedildi();
}

QCoro::Task<> DjOncekiYazmalar::oku() {
    if (okundu_ || calisiyor_)
        co_return;
    // Set before the first co_await, so a second call while this one waits returns at once and the
    // first read happens once per widget.
    okundu_ = true;
    const QPointer<DjOncekiYazmalar> ben(this);
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    const QList<Kayit> acik = aciklar();
    // With nothing open the loop is skipped and the flag stays false, yet the end of the method
    // still marks the first read as done.
    calisiyor_ = !acik.isEmpty();
    guncelle();
    int kaydedilen = 0;
    for (const Kayit &k : acik) {
        // Holds three outcomes: found, not found, and no value when the lookup threw. In the last
        // case the Akis is told nothing.
        std::optional<bool> var;
        try {
            QCoro::Task<bool> arama = tur_.bul(istemci, k.yazma);
            var = co_await std::move(arama);
        } catch (...) {
            // Not told either way: it stays on the band.
        }
        if (!ben)
            co_return;
        if (!var || !k.akis)
            continue;
        QCoro::Task<BekleyenDurumu> sonuclandirma =
            k.akis->okunanlaSonuclandir(*var ? BekleyenDurumu::yazilmis : BekleyenDurumu::acik);
        // Counted by the state the Akis settles on, not by what the lookup said.
        const BekleyenDurumu d = co_await std::move(sonuclandirma);
        if (!ben)
            co_return;
        kaydedilen += d == BekleyenDurumu::yazilmis ? 1 : 0;
    }
    // Both flags have to change before guncelle, which would otherwise hide the band as if the
    // first read were still running.
    calisiyor_ = false;
    ilkOkumaBitti_ = true;
    guncelle();
    bildir(kaydedilen);
}

// Goes through each record's own query in turn, so the requests do not overlap, and reports the
// completed ones together at the end.
QCoro::Task<> DjOncekiYazmalar::sorgula() {
    if (calisiyor_)
        co_return;
    const QPointer<DjOncekiYazmalar> ben(this);
    calisiyor_ = true;
    guncelle();
    int kaydedilen = 0;
    for (const Kayit &k : aciklar()) {
        if (!k.akis)
            continue;
        QCoro::Task<YazmaSorgusu> soru = k.akis->durumuSor();
        const YazmaSorgusu s = co_await std::move(soru);
        if (!ben)
            co_return;
        kaydedilen += s == YazmaSorgusu::tamamlandi ? 1 : 0;
    }
    calisiyor_ = false;
    guncelle();
    bildir(kaydedilen);
}

// Passes the user's word on to each open record's Akis. However many there were, kaydedildi is
// emitted once, and only when at least one was handled.
QCoro::Task<> DjOncekiYazmalar::kaydedildiSay() {
    if (calisiyor_)
        co_return;
    const QPointer<DjOncekiYazmalar> ben(this);
    bool degisen = false;
    for (const Kayit &k : aciklar()) {
        if (!k.akis)
            continue;
        co_await k.akis->kaydedildiSay();
        if (!ben)
            co_return;
        degisen = true;
    }
    guncelle();
    if (degisen)
        Q_EMIT kaydedildi();
}

// Records that cannot be sent again are passed over and stay as they are. The others go one after
// another, and one message covers all that were sent.
QCoro::Task<> DjOncekiYazmalar::tekrarGonder() {
    if (calisiyor_)
        co_return;
    const QPointer<DjOncekiYazmalar> ben(this);
    calisiyor_ = true;
    guncelle();
    int gonderilen = 0;
    for (const Kayit &k : aciklar()) {
        if (!k.akis || !k.gonderilebilir)
            continue;
        QCoro::Task<std::optional<Json>> gonderim = k.akis->tekrarDene();
        // An empty result is not always a refusal. The error message below needs the stage hata
        // and an error as well; in another stage nothing is said here.
        const std::optional<Json> sonuc = co_await std::move(gonderim);
        if (!ben)
            co_return;
        gonderilen += sonuc ? 1 : 0;
        // Refused this time: nothing was stored, and the record went with the answer.
        if (!sonuc && k.akis && k.akis->asama() == YazmaAsamasi::hata && k.akis->hata())
            dpxBildirim(this, tur_.tanim ? tur_.tanim(k.yazma) : k.anahtar,
                        {.alt = k.akis->hata()->message(), .hata = true});
    }
    // Cleared before guncelle, which would otherwise draw the band as busy after the work has
    // ended.
    calisiyor_ = false;
    guncelle();
    if (gonderilen > 0) {
        dpxBildirim(this, QStringLiteral("Önceki oturumdan kalan işlem gönderildi."));
        Q_EMIT kaydedildi();
    }
}

} // namespace tarvix
