/*
 * Holds the state of the AI window and runs its requests: the draft text, the picture made from
 * the draft's idea, the product search and the upload of the user's own picture. uret checks the
 * form and passes to metinVeGorsel, which goes on to gorselCalistir when a picture is wanted.
 * asama serves as their lock, since neither starts while it is uretim. After a wait, the draft,
 * picture and upload steps first check that the object is alive and not closed. Changes are
 * announced with degisti, and sonuc gathers what is handed back.
 */
#include "app/ekranlar/dijital/dj_ai_pencere_durumu.h"

#include "app/core/bayt_turu.h"
#include "app/ekranlar/dijital/ai/dj_ai_secenekleri.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_istek_sonucu.h"
#include "app/ekranlar/ortak/modul_aktarim.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

// toStdString gives UTF-8, the encoding the JSON library expects in its strings.
std::string s8(const QString &t) {
    return t.toStdString();
}

// The client is a parameter by value, so it lives in the coroutine's own frame. A coroutine
// written as a lambda would lose its captures together with the lambda.
QCoro::Task<DjAiTaslak> taslakAl(DijitalIstemci c, Json govde) {
    co_return co_await c.taslak(std::move(govde));
}

QCoro::Task<DjMedya> gorselAl(DijitalIstemci c, Json govde) {
    const DjAiGorsel g = co_await c.gorsel(std::move(govde));
    co_return g.medya;
}

QCoro::Task<QList<DjUrun>> urunlerAl(DijitalIstemci c, QString q) {
    co_return co_await c.urunler(std::move(q));
}

QCoro::Task<DjMedya> yukleAl(DijitalIstemci c, QString yol, QString kimlik) {
    co_return co_await c.medyaYukle(std::move(yol), std::move(kimlik));
}

const QStringList &platformlar() {
    static const QStringList l{QStringLiteral("instagram"), QStringLiteral("facebook"),
                               QStringLiteral("linkedin"), QStringLiteral("all")};
    return l;
}

} // namespace

// A product with id 7 and a blank name is shown as "Ürün #7".
QString djAiUrunAdi(const DjUrun &u) {
    return u.ad.trimmed().isEmpty() ? QStringLiteral("Ürün #%1").arg(u.id) : u.ad;
}

// Counts what the reader sees as one character: an "e" followed by a combining accent is 1 here,
// while size() gives 2. For "ab" the boundaries are 1, 2 and then -1, so the result is 2.
int djKarakterSayisi(const QString &metin) {
    if (metin.isEmpty())
        return 0;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, metin);
    int n = 0;
    while (f.toNextBoundary() != -1)
        ++n;
    return n;
}

// Cuts at the end of the nth visible character, so an accent or a surrogate pair is never split.
// "abc" with n = 2 stops at boundary 2 and gives "ab"; "ab" with n = 5 runs out of boundaries and
// comes back whole.
QString djKarakterKes(const QString &metin, int n) {
    if (n <= 0)
        return {};
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, metin);
    int sayi = 0;
    qsizetype konum = 0;
    while (sayi < n) {
        const qsizetype k = f.toNextBoundary();
        if (k == -1)
            return metin;
        konum = k;
        ++sayi;
    }
    return metin.left(konum);
}

DjAiPencereDurumu::Istekler DjAiPencereDurumu::istemciden(const DijitalIstemci &istemci) {
    // Each send takes a copy of the client: the window may go while a request runs.
    return {.taslak = [c = istemci](Json g) { return taslakAl(c, std::move(g)); },
            .gorsel = [c = istemci](Json g) { return gorselAl(c, std::move(g)); },
            .urunler = [c = istemci](QString q) { return urunlerAl(c, std::move(q)); },
            .yukle =
                [c = istemci](QString yol, QString kimlik) {
                    return yukleAl(c, std::move(yol), std::move(kimlik));
                }};
}

// The base gets a reader that captures this before istekler_ is built, so it must not be called
// during construction of the base. The first search starts at the end of the body.
DjAiPencereDurumu::DjAiPencereDurumu(qint64 marka_, const QString &platform_, const QString &tur_,
                                     Istekler istekler, QObject *ust)
    : UrunAramasi([this](QString q) { return urunleriOku(std::move(q)); }, QString(), ust),
      istekler_(std::move(istekler)) {
    aramaBeklemesiAyarla(std::chrono::milliseconds(kAramaBeklemesiMs));
    // Connected before the first search, so that its changes are mirrored too. Qt calls slots in
    // the order of connection, so listeners added later find the mirrored fields up to date.
    connect(this, &SayfaliListeTemeli::degisti, this, [this] { urunleriAynala(); });
    // 0 means no brand, and negative ids are folded into it. The product list is read only in that
    // case.
    marka = std::max<qint64>(0, marka_);
    platform = platformlar().contains(platform_) ? platform_ : kDjAiPlatform.toString();
    tur = djAiSecenekYaDa(djAiIcerikTurleri(), tur_, kDjAiIcerikTuru);
    // The ratio follows from tur, so it is set after an unknown type has been replaced by the
    // default.
    oran = djAiTurOrani(tur);
    amac = kDjAiAmac.toString();
    ton = kDjAiTon.toString();
    dil = kDjAiDil.toString();
    if (marka == 0)
        urunleriGetir(QString(), true);
}

DjAiPencereDurumu::~DjAiPencereDurumu() {
    // Harmless after an earlier kapat, which has set the flag that makes a second call return at
    // once.
    kapat();
}

void DjAiPencereDurumu::kapat() {
    if (kapandi_)
        return;
    // Requests still running see this flag when they resume and then change nothing.
    kapandi_ = true;
    aramayiDurdur();
    // A search on its way lands nowhere; what the fields show stays.
    const QSignalBlocker sus(this);
    // With signals blocked, a degisti from bosalt does not reach urunleriAynala, which would copy
    // the emptied list over urunListesi.
    bosalt(sorgu());
}

QString DjAiPencereDurumu::konuMetni() const {
    const QString k = konu.trimmed();
    // A picture without a topic still needs one to send, so a fixed topic steps in. With neither,
    // the result is empty, and dogrula refuses that case.
    if (k.isEmpty() && referans)
        return kGorselKonusu;
    return k;
}

// Reports the first failure only. Lengths are measured on the trimmed texts, as they are sent, and
// a text exactly at its limit passes.
std::optional<QString> DjAiPencereDurumu::dogrula() const {
    const QString k = konu.trimmed();
    if (k.isEmpty() && !referans)
        return QStringLiteral("Konu yazın ya da kendi görselinizi yükleyin.");
    if (djKarakterSayisi(k) > kKonuSiniri)
        return QStringLiteral("Konu en fazla 180 karakter olabilir.");
    if (djKarakterSayisi(detay.trimmed()) > kDetaySiniri)
        return QStringLiteral("Öne çıkarılacak bilgiler en fazla 900 karakter olabilir.");
    if (djKarakterSayisi(cagri.trimmed()) > kCagriSiniri)
        return QStringLiteral("Eylem çağrısı en fazla 120 karakter olabilir.");
    if (yukleniyor)
        return QStringLiteral("Görsel yüklemesinin bitmesini bekleyin.");
    return std::nullopt;
}

Json DjAiPencereDurumu::taslakGovde() const {
    Json g = Json::object();
    g["cari_id"] = marka;
    g["platform"] = s8(platform);
    g["content_type"] = s8(tur);
    g["purpose"] = s8(amac);
    g["tone"] = s8(ton);
    g["topic"] = s8(konuMetni());
    g["details"] = s8(detay.trimmed());
    g["cta"] = s8(cagri.trimmed());
    g["language"] = s8(dil);
    g["include_hashtags"] = hashtagEkle;
    g["include_visual"] = gorselUret;
    g["include_alt"] = altMetinUret;
    if (referans && !referans->rel.isEmpty())
        g["reference_image_rel"] = s8(referans->rel);
    return g;
}

DjAiGorselIstegi DjAiPencereDurumu::gorselIstegiKur(const QString &gorselFikri) const {
    Json g = Json::object();
    g["cari_id"] = marka;
    // The product goes along only without a brand, matching markaSec, which drops the product when
    // a brand is chosen.
    if (marka == 0 && urun)
        g["product_id"] = urun->id;
    g["platform"] = s8(platform);
    g["content_type"] = s8(tur);
    g["aspect_ratio"] = s8(oran);
    g["topic"] = s8(konuMetni());
    const QString fikir = gorselFikri.trimmed();
    // A blank idea is replaced by the topic, and the result is cut to the same limit as the
    // details field.
    g["visual_idea"] = s8(djKarakterKes(fikir.isEmpty() ? konuMetni() : fikir, kDetaySiniri));
    if (referans && !referans->rel.isEmpty())
        g["reference_image_rel"] = s8(referans->rel);
    return {.istekGovdesi = std::move(g), .urunGorselSirasi = 0};
}

QCoro::Task<> DjAiPencereDurumu::uret() {
    if (asama == DjAiAsama::uretim || kapandi_)
        co_return;
    // A valid form yields nullopt, which also clears the message of an earlier attempt.
    formHatasi = dogrula();
    if (formHatasi) {
        Q_EMIT degisti();
        co_return;
    }
    co_await metinVeGorsel();
}

QCoro::Task<> DjAiPencereDurumu::metinVeGorsel() {
    if (asama == DjAiAsama::uretim || kapandi_ || !istekler_.taslak)
        co_return;
    // The stage changes before the first wait, so a second call turns back at the guard. The
    // earlier results are dropped here, and sonuc() gives nothing until the new draft arrives.
    asama = DjAiAsama::uretim;
    adim = DjUretimAdimi::metin;
    gorselPlanli = gorselUret;
    taslak.reset();
    uretilenGorsel.reset();
    sonBasarili.reset();
    uretimHatasi.reset();
    gorselHatasi.reset();
    Q_EMIT degisti();
    QPointer<DjAiPencereDurumu> ben(this);
    Json govde = taslakGovde();
    // A local copy of the sender stays valid even if the object is destroyed during the wait.
    const auto gonder = istekler_.taslak;
    gonderilenler << QStringLiteral("taslak");
    // djIstekSonucu delivers a value or an error side by side, so a failed request is handled
    // below without a try.
    QCoro::Task<DjIstekSonucu<DjAiTaslak>> gorev = djIstekSonucu(gonder(std::move(govde)));
    DjIstekSonucu<DjAiTaslak> yanit = co_await std::move(gorev);
    auto &[t, hata] = yanit;
    // A reply for a window that has gone changes nothing.
    if (!ben || kapandi_)
        co_return;
    if (hata) {
        // No draft means no result to show: the window goes to the error stage, from which
        // formaDon leads back to the form.
        uretimHatasi = std::move(hata);
        asama = DjAiAsama::hata;
        Q_EMIT degisti();
        co_return;
    }
    taslak = std::move(t);
    // The switch is read after the wait, so its value at this moment decides, not the one kept in
    // gorselPlanli at the start.
    if (!gorselUret) {
        asama = DjAiAsama::sonuc;
        Q_EMIT degisti();
        co_return;
    }
    DjAiGorselIstegi istek = gorselIstegiKur(taslak->visualIdea);
    // The step moves on without a stage in between: no second request can start here.
    asama = DjAiAsama::sonuc;
    // gorselCalistir refuses to start during uretim, so the stage had to be left first. It sets
    // uretim again before it emits, so listeners see no pause.
    co_await gorselCalistir(std::move(istek));
}

QCoro::Task<> DjAiPencereDurumu::gorselCalistir(DjAiGorselIstegi istek) {
    if (asama == DjAiAsama::uretim || kapandi_ || !istekler_.gorsel)
        co_return;
    asama = DjAiAsama::uretim;
    adim = DjUretimAdimi::gorsel;
    gorselPlanli = true;
    gorselHatasi.reset();
    // Noted before sending, so that a failed request can be repeated exactly by gorselTekrar.
    sonDenenen = istek;
    Q_EMIT degisti();
    QPointer<DjAiPencereDurumu> ben(this);
    Json govde = istek.tamGovde();
    const auto gonder = istekler_.gorsel;
    gonderilenler << QStringLiteral("gorsel");
    QCoro::Task<DjIstekSonucu<DjMedya>> gorev = djIstekSonucu(gonder(std::move(govde)));
    DjIstekSonucu<DjMedya> yanit = co_await std::move(gorev);
    auto &[m, hata] = yanit;
    if (!ben || kapandi_)
        co_return;
    // sonBasarili moves only on success. If photo 1 gave the last picture and photo 2 fails, it
    // still says 1, and the next renewal asks for 2 again.
    if (m) {
        uretilenGorsel = std::move(m);
        sonBasarili = std::move(istek);
    } else {
        // A partial result: the draft, and any earlier picture, stay.
        gorselHatasi = std::move(hata);
    }
    asama = DjAiAsama::sonuc;
    Q_EMIT degisti();
}

// Repeats the last request with its photo index unchanged. If none was tried yet, one is built
// from the draft's idea.
QCoro::Task<> DjAiPencereDurumu::gorselTekrar() {
    if (asama != DjAiAsama::sonuc || !taslak)
        co_return;
    DjAiGorselIstegi istek = sonDenenen ? *sonDenenen : gorselIstegiKur(taslak->visualIdea);
    co_await gorselCalistir(std::move(istek));
}

QCoro::Task<> DjAiPencereDurumu::gorselYenile() {
    if (asama != DjAiAsama::sonuc || !sonBasarili)
        co_return;
    // The index moves on from the last picture made, so a failed one is asked again as it was.
    DjAiGorselIstegi istek = sonBasarili->sonraki();
    co_await gorselCalistir(std::move(istek));
}

void DjAiPencereDurumu::formaDon() {
    if (asama != DjAiAsama::hata)
        return;
    // Only the stage changes, so everything typed into the form is still there.
    asama = DjAiAsama::form;
    Q_EMIT degisti();
}

// Offered only when there is no picture at all. After a failed renewal the earlier picture
// remains, and gorselYenileVar applies instead.
bool DjAiPencereDurumu::gorselTekrarVar() const {
    return gorselHatasi && !uretilenGorsel && gorselUret;
}

bool DjAiPencereDurumu::gorselYenileVar() const {
    return !gorselTekrarVar() && uretilenGorsel.has_value();
}

// Unlike gorselTekrarVar this ignores the switch, so it stays true after the user turns pictures
// off.
bool DjAiPencereDurumu::yalnizMetin() const {
    return gorselHatasi && !uretilenGorsel;
}

std::optional<DjAiSonucu> DjAiPencereDurumu::sonuc() const {
    if (!taslak)
        return std::nullopt;
    DjAiSonucu s;
    s.tamMetin = taslak->tamMetin();
    s.altMetin = altMetinUret ? taslak->altText : QString();
    s.icerikTuru = tur;
    s.gorsel = uretilenGorsel;
    s.referans = referans;
    // sonBasarili belongs to the picture on show; the last attempt may have been a failed renewal.
    if (uretilenGorsel)
        s.gorselIstegi = sonBasarili;
    return s;
}

void DjAiPencereDurumu::markaSec(qint64 id) {
    marka = std::max<qint64>(0, id);
    // Going back to no brand reads the products only if no list is there and none is on its way.
    if (marka != 0)
        urun.reset();
    else if (!urunListesi && !urunYukleniyor)
        urunleriGetir(sorgu(), true); // the search last sent
    Q_EMIT degisti();
}

// Choosing the selected product again removes it. Its name fills the topic only when that is
// blank, cut to the limit so that dogrula accepts it; text the user typed is kept.
void DjAiPencereDurumu::urunSec(const DjUrun &u) {
    if (urun && urun->id == u.id) {
        urun.reset();
    } else {
        urun = u;
        if (konu.trimmed().isEmpty())
            konu = djKarakterKes(djAiUrunAdi(u), kKonuSiniri);
    }
    Q_EMIT degisti();
}

void DjAiPencereDurumu::urunKaldir() {
    urun.reset();
    Q_EMIT degisti();
}

void DjAiPencereDurumu::konuAyarla(const QString &metin) {
    konu = metin;
    // Typing emits only when there is a message to clear, so ordinary keystrokes cause no refresh.
    if (formHatasi) {
        formHatasi.reset();
        Q_EMIT degisti();
    }
}

void DjAiPencereDurumu::urunleriGetir(const QString &metin, bool hemen) {
    // A delayed search for older text is stopped first, even when the new text starts none.
    aramayiDurdur();
    const QString t = metin.trimmed();
    // One letter is too little to search for: "a" returns here, while "ab" and an empty text go
    // on.
    if (t.size() == 1 || kapandi_)
        return;
    if (hemen)
        urunAra(t);
    else
        aramaDegisti(t);
}

void DjAiPencereDurumu::urunAra(const QString &metin) {
    if (kapandi_ || !istekler_.urunler)
        return;
    // Nobody waits for this task. Its outcome shows through the base's state, which urunleriAynala
    // copies on degisti.
    QCoro::Task<> t = oku(metin, true);
    Q_UNUSED(t)
}

QCoro::Task<QList<DjUrun>> DjAiPencereDurumu::urunleriOku(QString q) {
    ++aramaSayaci;
    gonderilenler << QStringLiteral("urunler");
    QCoro::Task<QList<DjUrun>> gorev = istekler_.urunler(std::move(q));
    // Nothing of this object is touched after the wait, so no check is needed; an exception passes
    // on to the awaiting caller.
    QList<DjUrun> l = co_await std::move(gorev);
    co_return l;
}

void DjAiPencereDurumu::urunleriAynala() {
    urunListesi = UrunAramasi::sonSayfa();
    urunYukleniyor = UrunAramasi::yukleniyor();
    const std::exception_ptr hata = UrunAramasi::yuklemeHatasi();
    // An old error is hidden while a new reading runs and shows only when loading has ended.
    if (hata && !urunYukleniyor)
        urunHatasi = djHataMetni(hata);
    else
        urunHatasi.reset();
}

// Checks the ending, then the size, then the content. "foto.JPG" gives "jpg" and passes the first
// check; a name without a dot gives an empty ending and is refused. A file that cannot be opened
// skips the content check.
std::optional<QString> DjAiPencereDurumu::dosyaDenetle(const QString &yol) {
    const QFileInfo f(yol);
    const QString ad = f.fileName();
    const qsizetype nokta = ad.lastIndexOf(u'.');
    const QString uzanti = nokta < 0 ? QString() : ad.mid(nokta + 1).toLower();
    static const QStringList kUzantilar{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                        QStringLiteral("webp")};
    if (!kUzantilar.contains(uzanti))
        return QStringLiteral("Yalnız JPG, PNG ya da WEBP görsel yüklenebilir.");
    if (f.exists() && f.size() > kGorselBoyu)
        return QStringLiteral("Görsel en fazla 30 MB olabilir.");
    // A name can say anything: the first bytes must be a picture of those kinds.
    QFile dosya(yol);
    if (dosya.open(QIODevice::ReadOnly)) {
        const std::optional<BaytTuru> tur = baytTuru(dosya.read(12));
        if (tur != BaytTuru::jpeg && tur != BaytTuru::png && tur != BaytTuru::webp)
            return QStringLiteral("Dosya bir JPG, PNG ya da WEBP görsel değil.");
    }
    return std::nullopt;
}

QCoro::Task<> DjAiPencereDurumu::referansYukle(QString yol) {
    if (yukleniyor || kapandi_ || !istekler_.yukle)
        co_return;
    if (const std::optional<QString> red = dosyaDenetle(yol)) {
        yuklemeHatasi = red;
        Q_EMIT degisti();
        co_return;
    }
    // The same file keeps its request id, so asking again cannot store it twice.
    if (yol != yuklemeYolu_ || yuklemeKimligi_.isEmpty()) {
        // A new path gets a new id, and so does the same file after a successful upload, because
        // success clears both fields.
        yuklemeYolu_ = yol;
        yuklemeKimligi_ = modulIslemIdUret();
    }
    yukleniyor = true;
    yuklemeHatasi.reset();
    Q_EMIT degisti();
    QPointer<DjAiPencereDurumu> ben(this);
    const auto yukle = istekler_.yukle;
    QString kimlik = yuklemeKimligi_;
    gonderilenler << QStringLiteral("yukle");
    std::optional<DjMedya> m;
    QString hata;
    // Catching everything matters here: yukleniyor left true would block later uploads and make
    // dogrula refuse the form.
    try {
        DjMedya alinan = co_await yukle(std::move(yol), std::move(kimlik));
        m = std::move(alinan);
    } catch (...) {
        hata = djHataMetni(std::current_exception());
    }
    if (!ben || kapandi_)
        co_return;
    yukleniyor = false;
    // A video or a record without an address cannot serve as a reference, so it is handled as a
    // failed upload. The request id is kept for another try.
    if (m && (m->type == u"video" || m->url.trimmed().isEmpty())) {
        m.reset();
        hata = QStringLiteral("Seçilen dosya görsel olarak hazırlanamadı.");
    }
    if (m) {
        referans = std::move(m);
        // With the user's own picture in hand, the next draft asks for no generated one unless the
        // switch is turned on again.
        gorselUret = false;
        yuklemeYolu_.clear();
        yuklemeKimligi_.clear();
    } else {
        yuklemeHatasi = hata;
    }
    Q_EMIT degisti();
}

void DjAiPencereDurumu::referansKaldir() {
    // Only the reference goes; gorselUret stays as the upload left it.
    referans.reset();
    Q_EMIT degisti();
}

} // namespace tarvix
