/*
 * Drives the stock-count screen: it watches one page of counts, sends scanned barcodes one after
 * another and ends counts through a write flow that survives a lost answer. The watched page is
 * the source for every decision, so successful writes reload it instead of changing it locally.
 * Scans pass from okut() through the queue to kuyruguIsle(), while completion and cancellation
 * both pass through kapat() and finish in kapanisBitti(). The coroutines may outlive the
 * controller, so they test a QPointer after a wait before they touch members again. The counter
 * mesgul_ is raised around requests and lowered once they are answered.
 */
#include "app/ekranlar/depo/sayim/sayim_denetleyici.h"

#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/depo/sayim/depo_sayim_istemci.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

namespace tarvix {

namespace {

// A ready yes in the task form that the flow's question has to return.
QCoro::Task<bool> evetDe() {
    co_return true;
}

// No question: the count's status is the answer, read just before; an ending the server shows
// untouched may go.
std::function<QCoro::Task<bool>()> sayimYenidenSor(const SayimDenetleyici::Sorular &) {
    return [] {
        return evetDe();
    };
}

} // namespace

// The order matters: the flow must exist and know its pending file before bekleyeniAl() can
// restore from it, and its signal is connected before that so the restored state reaches the
// screen.
SayimDenetleyici::SayimDenetleyici(Kapsayici &oturum, SayimSorgusu sorgu, Sorular sorular, QObject *ust)
    : QObject(ust), oturum_(oturum), sorgu_(std::move(sorgu)), sorular_(std::move(sorular)) {
    DepoSayimIstemci *istemci = &depoSayimIstemciProvider(oturum_);
    // The body is read from the flow when the status is asked, not captured here, because each
    // ending brings its own. The flow is a child of this object, which is what lets the callback
    // use akis_ through this.
    akis_ = new KapanisAkisi(
        DepoYazma::hareket,
        [this, istemci](QString) {
            // What became of it is the count's status, read for the body the write carried.
            return istemci->sayimKapanisiBul(akis_->govde().value_or(Json::object()));
        },
        this);
    akis_->bekleyenDosyasiAyarla(depoBekleyenYazmalar(oturum_), kAnahtar);
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &SayimDenetleyici::degisti);
    izle();
    bekleyeniAl();
}

SayimDenetleyici::~SayimDenetleyici() {
    // An open ending stays in the pending file for the next visit.
    akis_->kapat();
}

QString SayimDenetleyici::belirsizMetni() const {
    if (!belirsiz())
        return {};
    // The kind of ending is told from the body, as in the client, so the text also fits a write
    // restored from an earlier visit.
    const bool tamamlama = akis_->govde() && akis_->govde()->contains("sayilmayan");
    return (tamamlama
                ? QStringLiteral("Sunucudan kesin yanıt alınamadı; sayım tamamlanmış ve düzeltme hareketleri "
                                 "yazılmış olabilir.")
                : QStringLiteral("Sunucudan kesin yanıt alınamadı; sayım iptal edilmiş olabilir.")) +
           QStringLiteral(
               " Tamamlanan sayımlardan ve son hareketlerden kontrol edin: aynı işlemle yeniden göndermek "
               "sayımı iki kez işlemez.");
}

// Picks up an ending left open by an earlier visit. It asks for the status and does not send the
// write again by itself.
QCoro::Task<> SayimDenetleyici::bekleyeniAl() {
    QPointer<SayimDenetleyici> ben(this);
    DepoSayimIstemci *istemci = &depoSayimIstemciProvider(oturum_);
    // A function cannot be stored on disk, so the sender is rebuilt from the saved body. The flow
    // supplies the operation id when it calls it.
    const bool alindi = akis_->bekleyeniGeriYukle([istemci](const Json &govde) -> KapanisAkisi::Gonderim {
        return [istemci, govde](QString islemId) {
            return istemci->sayimKapanisGonder(govde, std::move(islemId));
        };
    });
    if (!alindi)
        co_return;
    // While this is raised, kaydedildiSay() and yenidenGonder() return at once, so the user cannot
    // settle the write while its status is being read.
    ++mesgul_;
    Q_EMIT degisti();
    co_await akis_->durumuSor();
    if (!ben)
        co_return;
    --mesgul_;
    kapanisBitti(QStringLiteral("Önceki sayım işlemi sonuçlandı"));
}

// The common end of the paths that settle an ending. It turns the flow's stage into a message, a
// reset or a reload, and the flow is reset only for a definite success or error; an uncertain one
// keeps its body for another try.
void SayimDenetleyici::kapanisBitti(const QString &tamam) {
    switch (akis_->asama()) {
    case YazmaAsamasi::basarili: {
        // The message is copied out before sifirla() resets the flow it comes from.
        const QString mesaj = akis_->sonuc() && !akis_->sonuc()->isEmpty() ? *akis_->sonuc() : tamam;
        akis_->sifirla();
        sonOkutma_.reset();
        if (sorular_.bildirim)
            sorular_.bildirim(mesaj);
        tazele();
        break;
    }
    case YazmaAsamasi::belirsiz:
        // It may have been posted: the page shows what the server has.
        tazele();
        break;
    // A definite error leaves the last scanned line in place and does not reload, unlike the two
    // cases above.
    case YazmaAsamasi::hata: {
        const QString mesaj = akis_->hata() ? akis_->hata()->message() : api_hata::kIslemTamamlanamadi;
        akis_->sifirla();
        if (sorular_.hata)
            sorular_.hata(mesaj, QString());
        break;
    }
    case YazmaAsamasi::bos:
    case YazmaAsamasi::gonderiliyor:
        break;
    }
    Q_EMIT degisti();
}

// The user's word that the ending went through. It acts only on an uncertain write with no request
// running.
QCoro::Task<> SayimDenetleyici::kaydedildiSay() {
    if (!belirsiz() || mesgul())
        co_return;
    QPointer<SayimDenetleyici> ben(this);
    co_await akis_->kaydedildiSay();
    if (ben)
        kapanisBitti(QStringLiteral("Sayım işlemi kaydedilmiş sayıldı"));
}

QCoro::Task<> SayimDenetleyici::yenidenGonder() {
    if (!belirsiz() || mesgul())
        co_return;
    QPointer<SayimDenetleyici> ben(this);
    ++mesgul_;
    Q_EMIT degisti();
    // If the repeat is uncertain as well, the count's status is read before the user is told
    // anything.
    co_await akis_->tekrarDene();
    // ben is tested first because belirsiz() reads a member; the order of the two conditions must
    // stay.
    if (ben && belirsiz())
        co_await akis_->durumuSor();
    if (!ben)
        co_return;
    --mesgul_;
    kapanisBitti(QStringLiteral("Sayım işlemi kaydedildi"));
}

// Has to follow every change of sorgu_, since sayfa() reads from the watch and not from the query.
// The new watch has its own signal, so the connection is made anew each time.
void SayimDenetleyici::izle() {
    izleme_ = sayimSayfasiProvider(oturum_).izle(sorgu_);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &SayimDenetleyici::degisti);
    Q_EMIT degisti();
}

// The pointer leads into the watched state, which a reload or izle() can replace. Callers copy
// what they need before they wait.
const SayimSayfasi *SayimDenetleyici::sayfa() const {
    const auto &d = izleme_.durum();
    return d.deger ? &*d.deger : nullptr;
}

bool SayimDenetleyici::okutabilir() const {
    const SayimSayfasi *s = sayfa();
    return s && s->aktif && s->aktif->acik() && s->yazabilir;
}

qint64 SayimDenetleyici::sayilmayanTahmini() const {
    const SayimSayfasi *s = sayfa();
    // With 120 lines in stock and 45 products counted this gives 75. Counted products may
    // outnumber the lines with stock, as 12 against 10, and then it gives 0 instead of -2.
    return s ? std::max<qint64>(0, s->depoKalem - s->ozet.sayilanUrun) : 0;
}

void SayimDenetleyici::tazele() {
    sayimSayfasiProvider(oturum_).yenile(sorgu_);
}

void SayimDenetleyici::okutmaMetniDegisti(const QString &metin) {
    okutmaMetni_ = metin;
}

// Blank text, or a count that cannot take scans, leaves the field as it is.
void SayimDenetleyici::okut() {
    const QString barkod = okutmaMetni_.trimmed();
    if (barkod.isEmpty() || !okutabilir())
        return;
    // The field empties at once, so the next barcode a scanner types starts afresh.
    kuyruk_.append(barkod);
    okutmaMetni_.clear();
    Q_EMIT degisti();
    // A running loop finds the new barcode by itself; starting a second one would send two lines
    // side by side.
    if (!okutuyor_)
        kuyruguIsle();
}

// Only an empty or blank field is filled. If two queued scans fail in turn, the first barcode
// stays in the field and the second does not overwrite it.
void SayimDenetleyici::geriKoy(const QString &barkod) {
    if (okutmaMetni_.trimmed().isEmpty())
        okutmaMetni_ = barkod;
}

void SayimDenetleyici::hataGoster(const QString &mesaj, const QString &yedek) {
    if (sorular_.hata)
        sorular_.hata(mesaj.isEmpty() ? yedek : mesaj, QString());
}

// Empties the queue one barcode at a time, waiting for each answer and for the user's choice among
// cards. okutuyor_ stays true throughout, which keeps okut() from starting another loop.
QCoro::Task<> SayimDenetleyici::kuyruguIsle() {
    QPointer<SayimDenetleyici> ben(this);
    okutuyor_ = true;
    DepoSayimIstemci &istemci = depoSayimIstemciProvider(oturum_);
    while (!kuyruk_.isEmpty()) {
        const QString barkod = kuyruk_.takeFirst();
        // The page is read again on each turn, because a reload during the previous wait may show
        // the count closed.
        const SayimSayfasi *s = sayfa();
        if (!okutabilir() || !s) {
            // The count closed meanwhile: what waits is given back, nothing is sent.
            geriKoy(barkod);
            kuyruk_.clear();
            break;
        }
        const qint64 sayimId = s->aktif->id;
        ++mesgul_;
        Q_EMIT degisti();
        // Quantity and mode keep their defaults, 1 and "add", so scanning the same barcode three
        // times adds three.
        DepoSayimIstemci::SayimSatirIstegi istek;
        istek.barkod = barkod;
        // A failure comes back as a stored exception in the answer, so one failed scan does not
        // end the loop and the next barcode still gets its turn.
        QCoro::Task<IstekYaniti<SayimOkutma>> gorev =
            yanitiBekle(istemci.sayimSatir(sayimId, std::move(istek)));
        IstekYaniti<SayimOkutma> yanit = co_await std::move(gorev);
        std::optional<SayimOkutma> &sonuc = yanit.deger;
        const std::exception_ptr &hata = yanit.hata;
        if (!ben)
            co_return;
        --mesgul_;
        if (hata) {
            geriKoy(barkod);
            // The line may or may not have counted: the page says which.
            if (depoBelirsiz(hata))
                tazele();
            Q_EMIT degisti();
            Q_EMIT odakIstendi();
            if (sorular_.hata)
                sorular_.hata(depoHataMetni(hata), QString());
            continue;
        }
        // With no exception stored the answer holds a value, which is why it is read without a
        // check.
        if (sonuc->basarili) {
            sonOkutma_ = *sonuc;
            tazele();
            Q_EMIT degisti();
            Q_EMIT odakIstendi();
            continue;
        }
        // Without candidates or without a chooser this falls through to the plain refusal below.
        if (sonuc->kod == u"COKLU" && !sonuc->adaylar.isEmpty() && sorular_.adaySec) {
            Q_EMIT degisti();
            // The chooser is copied into the coroutine, so the function being awaited lives on
            // even if the controller and its sorular_ go while the dialog is open.
            const auto sec = sorular_.adaySec;
            QList<DepoKarti> adaylar = sonuc->adaylar;
            const std::optional<DepoKarti> secilen = co_await sec(std::move(adaylar));
            if (!ben)
                co_return;
            // The choice is sent by card id, which is no longer ambiguous. satir() reports its own
            // errors, so nothing is shown here; a cancelled choice returns the barcode.
            if (secilen)
                co_await satir(secilen->id, 1);
            else
                geriKoy(barkod);
            if (!ben)
                co_return;
            Q_EMIT degisti();
            continue;
        }
        geriKoy(barkod);
        Q_EMIT degisti();
        Q_EMIT odakIstendi();
        hataGoster(sonuc->mesaj, QStringLiteral("Okutma işlenemedi"));
    }
    okutuyor_ = false;
    Q_EMIT degisti();
}

// Writes one line by card id, for a card chosen after an ambiguous scan and for corrections. The
// mode decides whether miktar is added to the counted quantity or replaces it.
QCoro::Task<> SayimDenetleyici::satir(qint64 kartId, double miktar, QString mod) {
    QPointer<SayimDenetleyici> ben(this);
    const SayimSayfasi *s = sayfa();
    if (!s || !s->aktif)
        co_return;
    const qint64 sayimId = s->aktif->id;
    ++mesgul_;
    Q_EMIT degisti();
    DepoSayimIstemci &istemci = depoSayimIstemciProvider(oturum_);
    DepoSayimIstemci::SayimSatirIstegi istek;
    istek.kartId = kartId;
    istek.miktar = miktar;
    istek.mod = mod;
    QCoro::Task<IstekYaniti<SayimOkutma>> gorev = yanitiBekle(istemci.sayimSatir(sayimId, std::move(istek)));
    IstekYaniti<SayimOkutma> yanit = co_await std::move(gorev);
    std::optional<SayimOkutma> &sonuc = yanit.deger;
    const std::exception_ptr &hata = yanit.hata;
    if (!ben)
        co_return;
    --mesgul_;
    if (hata) {
        // Only an uncertain failure reloads, since the line may have been written.
        if (depoBelirsiz(hata))
            tazele();
        Q_EMIT degisti();
        if (sorular_.hata)
            sorular_.hata(depoHataMetni(hata), QString());
        co_return;
    }
    if (!sonuc->basarili) {
        Q_EMIT degisti();
        hataGoster(sonuc->mesaj, QStringLiteral("Satır işlenemedi"));
        co_return;
    }
    sonOkutma_ = *sonuc;
    tazele();
    Q_EMIT degisti();
    Q_EMIT odakIstendi();
}

QCoro::Task<> SayimDenetleyici::satirDuzelt(SayimSatiri satirBilgisi) {
    QPointer<SayimDenetleyici> ben(this);
    if (!sorular_.miktarDuzelt)
        co_return;
    const auto sor = sorular_.miktarDuzelt;
    // Taken before satirBilgisi is moved into the question.
    const qint64 kartId = satirBilgisi.stokKartId;
    const std::optional<double> miktar = co_await sor(std::move(satirBilgisi));
    if (!ben || !miktar)
        co_return;
    // "set" makes the entered number the new total: with 5 counted and 3 entered the line becomes
    // 3, where "add" would make it 8.
    co_await satir(kartId, *miktar, QStringLiteral("set"));
}

QCoro::Task<> SayimDenetleyici::iptal() {
    QPointer<SayimDenetleyici> ben(this);
    const SayimSayfasi *s = sayfa();
    if (!s || !s->aktif || !sorular_.iptalOnayi)
        co_return;
    // A copy, because the page can be reloaded while the question is open. The cancellation then
    // goes to the count the user was asked about.
    const SayimBasligi sayim = *s->aktif;
    const auto onay = sorular_.iptalOnayi;
    const bool evet = co_await onay(sayim);
    if (!ben || !evet)
        co_return;
    Json govde = DepoSayimIstemci::sayimKapanisGovdesi(sayim.id, std::nullopt);
    co_await kapat(std::move(govde), QStringLiteral("Sayım iptal edildi"));
}

QCoro::Task<> SayimDenetleyici::tamamla() {
    QPointer<SayimDenetleyici> ben(this);
    const SayimSayfasi *s = sayfa();
    if (!s || !s->aktif || !sorular_.tamamla)
        co_return;
    // Header, summary and estimate are taken from the same page before the wait, so the dialog
    // shows figures that belong together.
    const SayimBasligi sayim = *s->aktif;
    const SayimOzeti ozet = s->ozet;
    const qint64 tahmin = sayilmayanTahmini();
    const auto sor = sorular_.tamamla;
    const std::optional<QString> secim = co_await sor(sayim, ozet, tahmin);
    if (!ben || !secim)
        co_return;
    Json govde = DepoSayimIstemci::sayimKapanisGovdesi(sayim.id, *secim);
    co_await kapat(std::move(govde), QStringLiteral("Sayım tamamlandı"));
}

// Sends an ending through the write flow, which allows one open write at a time. An uncertain
// earlier ending with a different body is settled first; the same body goes straight on to yaz().
QCoro::Task<> SayimDenetleyici::kapat(Json govde, QString tamam) {
    QPointer<SayimDenetleyici> ben(this);
    if (belirsiz() && akis_->govde() != govde) {
        // Another ending while the earlier may be posted: read back first, and only a count the
        // server shows untouched may take it.
        ++mesgul_;
        Q_EMIT degisti();
        const DepoDuzenleme karar = co_await akis_->duzenlemeyiSor(sayimYenidenSor(sorular_));
        if (!ben)
            co_return;
        --mesgul_;
        // Any other decision stops the new ending here: the earlier one is reported, and the user
        // is told if it is still waiting.
        if (karar != DepoDuzenleme::gonderilebilir) {
            kapanisBitti(QStringLiteral("Önceki sayım işlemi sonuçlandı"));
            if (karar == DepoDuzenleme::bekliyor && belirsiz() && sorular_.hata)
                sorular_.hata(QStringLiteral("Önceki sayım işlemi sonuçlanmadı"), belirsizMetni());
            co_return;
        }
    }
    DepoSayimIstemci *istemci = &depoSayimIstemciProvider(oturum_);
    // The sender takes its own copy of the body, so it has to be built before govde is moved into
    // yaz() below.
    KapanisAkisi::Gonderim gonderim = [istemci, govde](QString islemId) {
        return istemci->sayimKapanisGonder(govde, std::move(islemId));
    };
    ++mesgul_;
    Q_EMIT degisti();
    try {
        co_await akis_->yaz(std::move(govde), std::move(gonderim));
    } catch (...) {
        // Only the state error gets here: another write is open.
    }
    // An answer that never came is followed at once by a status read, so the user meets the
    // uncertain band only if that read settles nothing.
    if (ben && belirsiz())
        co_await akis_->durumuSor();
    if (!ben)
        co_return;
    --mesgul_;
    kapanisBitti(tamam);
}

QCoro::Task<> SayimDenetleyici::yeniSayim() {
    QPointer<SayimDenetleyici> ben(this);
    const SayimSayfasi *s = sayfa();
    if (!s || !sorular_.yeniSayim)
        co_return;
    const auto ac = sorular_.yeniSayim;
    // The list is copied because the page may change while the dialog is open.
    QList<IdAd> depolar = s->depolar;
    const std::optional<qint64> id = co_await ac(std::move(depolar));
    if (!ben || !id)
        co_return;
    // Switches to the open counts with the new one chosen, and the last line of the earlier count
    // is dropped.
    sorgu_ = SayimSorgusu{QStringLiteral("acik"), *id};
    sonOkutma_.reset();
    izle();
    Q_EMIT odakIstendi();
}

void SayimDenetleyici::sayimSec(qint64 id) {
    // Keeps the chosen list and changes only the count.
    sorgu_ = sorgu_.kopya(id);
    sonOkutma_.reset();
    izle();
}

void SayimDenetleyici::listeSec(const QString &liste) {
    // The id goes back to 0, so a count picked in the earlier list is not carried into the new
    // one.
    sorgu_ = SayimSorgusu{liste, 0};
    sonOkutma_.reset();
    izle();
}

} // namespace tarvix
