/*
 * Holds the working state of the label template editor: the last saved template, the draft being
 * edited and the raw text of the size fields, with the saves, row actions, logo uploads and test
 * prints started from them. Templates arrive through the watched list or a server answer and enter
 * the form by yukle(), edits replace the draft, and haber() passes the result to the leave guard
 * and the listeners. Server and printer works are coroutines run under a busy key, by is() for the
 * form and satirIsi() for a row. They hold a QPointer to the editor and test it after a wait
 * before touching its members. An uploaded logo stays pending in bekleyenLogoYolu_ until a save
 * takes it, otherwise it is deleted from the server.
 */
#include "app/ekranlar/kargo/kargo_sablon_denetleyici.h"

#include "app/core/svg_cizimi.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/etiket/etiket_cizici.h"
#include "app/yazdirma/etiket/etiket_cizim_hatasi.h"
#include "app/yazdirma/oto/baski_hata.h"
#include "app/yazdirma/yazici_hatasi.h"
#include "app/yazdirma/yerel_baski_ayari_notifier.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QFileInfo>
#include <QPainter>
#include <QPicture>

#include <memory>
#include <optional>

namespace tarvix {

namespace {

// Busy keys of the works on the form itself. Row works build theirs from an action and an id, such
// as "sil|12", so the two kinds cannot collide in mesguller_.
const QString kKaydet = QStringLiteral("kaydet");
const QString kYeni = QStringLiteral("yeni");
const QString kLogo = QStringLiteral("logo");
const QString kTest = QStringLiteral("test");

QString tirnakli(const QString &s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Width comes first: a template with enMm 100 and boyMm 150 reads "100 × 150 mm".
QString olcuMetni(const EtiketSablonu &s) {
    return QString::number(s.enMm()) + QStringLiteral(" × ") + QString::number(s.boyMm()) +
           QStringLiteral(" mm");
}

// Stands in for the list when it is not watched: not loading, no value, no error. It is static
// because liste() hands out a reference that must outlive the call.
const SaglayiciDurumu<SablonListesi> &bosListe() {
    static const SaglayiciDurumu<SablonListesi> d{.yukleniyor = false, .deger = std::nullopt, .hata = {}};
    return d;
}

const SaglayiciDurumu<OnizlemeVerisi> &bosOnizleme() {
    static const SaglayiciDurumu<OnizlemeVerisi> d{.yukleniyor = false, .deger = std::nullopt, .hata = {}};
    return d;
}

// An abandoned upload is deleted once, its outcome ignored. The client here hangs on the
// program's HTTP client, not the session's, so a sign-out that takes the session with the screen
// still lets the request go.
QCoro::Task<> logoSilArkada(std::shared_ptr<KargoEtiketIstemci> istemci, QString yol) {
    // Nobody awaits this task, so an exception would have no one to handle it. The client is a
    // by-value shared_ptr and lives in the coroutine's frame until the request ends, whatever
    // happens to the caller.
    try {
        co_await istemci->logoSil(yol);
    } catch (...) {
    }
}

// Raises the flag on success and on failure alike, since the waiter only needs to know that the
// request is over. The flag is shared because the waiter may give up and return first; a reference
// to its local would then dangle.
QCoro::Task<> logoSilBitince(std::shared_ptr<KargoEtiketIstemci> istemci, QString yol,
                             std::shared_ptr<bool> bitti) {
    try {
        co_await istemci->logoSil(yol);
    } catch (...) {
    }
    *bitti = true;
}

} // namespace

// The guard has to exist before the first haber(), which uses bekci_ without testing it. The list
// is watched last, because a list that is already loaded fills the form from inside this
// constructor.
EtiketSablonDenetleyici::EtiketSablonDenetleyici(Kapsayici &oturum, qint64 rotaId, QObject *ust)
    : QObject(ust), oturum_(oturum), istemci_(kargoEtiketIstemciProvider(oturum)),
      http_(&oturum.al<HttpClient>()), rotaId_(rotaId), mesguller_(new SatirMesgulleri(this)) {
    connect(mesguller_, &SatirMesgulleri::degisti, this, &EtiketSablonDenetleyici::haber);
    bekci_ = new FormBekcisi(&oturum, nullptr, this);
    bekci_->soruAyarla([this] {
        return degisiklikOnayi(QStringLiteral("Sayfadan ayrılırsanız bu değişiklikler kaybolur."),
                               QStringLiteral("Kaydetmeden ayrıl"));
    });
    yazicilariOku();
    // At quit the event loop ends before the screen goes: the unsaved upload is deleted here,
    // waiting for the answer a short while.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &EtiketSablonDenetleyici::cikistaLogoSil);
    // Without the right to view, neither provider is watched and liste() and onizleme() return
    // their empty states. izleniyor_ is set before the first liste() call below, which would
    // otherwise read the empty state and miss a loaded list.
    if (gorebilir()) {
        izleniyor_ = true;
        liste_ = sablonListesiProvider(oturum).izle(0);
        onizleme_ = onizlemeVerisiProvider(oturum).izle(0);
        // A refetch can signal while it is loading or after it failed; the form takes the list
        // only when loading is over and a value is there. haber() still runs each time, so loading
        // and errors reach the screen.
        connect(&liste_.sinyal(), &SaglayiciSinyali::degisti, this, [this] {
            if (!liste().yukleniyor && liste().deger)
                listeGeldi();
            haber();
        });
        connect(&onizleme_.sinyal(), &SaglayiciSinyali::degisti, this, &EtiketSablonDenetleyici::haber);
        // A list that was loaded before the watch began may send no further signal, so it is taken
        // here at once.
        if (!liste().yukleniyor && liste().deger)
            listeGeldi();
    }
}

// An upload no save has taken goes with the editor. After cikistaLogoSil() the path is already
// empty, so the same file is not asked to be deleted twice.
EtiketSablonDenetleyici::~EtiketSablonDenetleyici() {
    if (bekleyenLogoYolu_.isEmpty())
        return;
    if (http_)
        logoSilArkada(std::make_shared<KargoEtiketIstemci>(*http_), bekleyenLogoYolu_);
}

const SaglayiciDurumu<SablonListesi> &EtiketSablonDenetleyici::liste() const {
    return izleniyor_ ? liste_.durum() : bosListe();
}

const SaglayiciDurumu<OnizlemeVerisi> &EtiketSablonDenetleyici::onizleme() const {
    return izleniyor_ ? onizleme_.durum() : bosOnizleme();
}

// The answer can arrive only while an event loop runs, and the main one has ended, so a local loop
// turns until the request is over or about two seconds have passed.
void EtiketSablonDenetleyici::cikistaLogoSil() {
    if (bekleyenLogoYolu_.isEmpty() || !http_)
        return;
    auto bitti = std::make_shared<bool>(false);
    logoSilBitince(std::make_shared<KargoEtiketIstemci>(*http_), bekleyenLogoYolu_, bitti);
    // Cleared as soon as the request is sent: the destructor runs later and would send a second
    // delete for a path it still found here.
    bekleyenLogoYolu_.clear();
    // The coroutine may have run to its end without suspending, for instance on an immediate
    // failure; there is nothing to wait for then.
    if (*bitti)
        return;
    QElapsedTimer sure;
    sure.start();
    QEventLoop dongu;
    QTimer yokla;
    yokla.setInterval(20);
    // The flag is polled every 20 ms, so an answer after 130 ms ends the wait at about 140 ms.
    // Capturing locals by reference works because exec() returns before they go out of scope.
    connect(&yokla, &QTimer::timeout, &dongu, [&] {
        if (*bitti || sure.elapsed() > 2000)
            dongu.quit();
    });
    yokla.start();
    dongu.exec();
}

KargoEtiketYetki EtiketSablonDenetleyici::yetki() const {
    return kargoEtiketYetkiProvider(oturum_);
}

// Before the list arrives this is an empty SablonMeta, so callers get no preset sizes and no field
// list instead of an error.
SablonMeta EtiketSablonDenetleyici::meta() const {
    return liste().deger ? liste().deger->meta() : SablonMeta{};
}

// Call this after any change to the form's state. The guard is set before the signal, so a
// listener finds both in step. A user without the right to write is not held back on leaving,
// whatever the form holds.
void EtiketSablonDenetleyici::haber() {
    bekci_->kirliAyarla(yazabilir() && kirli());
    Q_EMIT degisti();
}

// Fills the form from a list that has just arrived; the caller reports the change with haber().
void EtiketSablonDenetleyici::listeGeldi() {
    // The user's edits win over a refetch, and a save's own answer is loaded by the save.
    if (kirli() || mesgul(kKaydet))
        return;
    const SablonListesi &l = *liste().deger;
    // The first list looks for the template named by the route, later ones for the template on the
    // form. With route id 7 and template 12 opened since, a refetch loads 12 again. An id that is
    // not in the list, such as 0 or a deleted one, falls to the default template and then to the
    // standard one.
    const qint64 id = ilkYukleme_ ? rotaId_ : (kayitli_ ? kayitli_->id() : 0);
    ilkYukleme_ = false;
    if (auto s = l.bul(id))
        yukle(*s);
    else if (auto v = l.varsayilanSablon())
        yukle(*v);
    else
        yukle(l.standart());
}

// Makes saved copy, draft and field texts agree, so kirli() is false afterwards and unsaved edits
// are gone; ask the user first where that matters. Callers follow it with haber().
void EtiketSablonDenetleyici::yukle(const EtiketSablonu &s) {
    kayitli_ = s;
    taslak_ = s;
    adMetni_ = s.ad();
    enMetni_ = QString::number(s.enMm());
    boyMetni_ = QString::number(s.boyMm());
    // Must come after the draft is replaced: the pending upload is compared with the new draft's
    // logo and deleted when the two differ.
    logoCopeAt();
}

// The size texts are compared as well, because refused text does not reach the draft. If the saved
// width is 100 and the field holds text that olcuHatasi() refuses, the draft still says 100 and
// only the text shows the edit. Spaces around a number do not count.
bool EtiketSablonDenetleyici::kirli() const {
    if (!kayitli_ || !taslak_)
        return false;
    return !taslak_->ayarlarAyni(*kayitli_) || enMetni_.trimmed() != QString::number(taslak_->enMm()) ||
           boyMetni_.trimmed() != QString::number(taslak_->boyMm());
}

QList<QString> EtiketSablonDenetleyici::farklar() const {
    return kayitli_ && taslak_ ? taslak_->farklar(*kayitli_) : QList<QString>();
}

// The size is judged by the typed texts, not by the draft, which keeps its last valid size and
// would hide a bad entry. The list is worked out anew on each call.
QList<std::pair<QString, QString>> EtiketSablonDenetleyici::hatalar() const {
    return taslak_ ? sablonHatalari(*taslak_, enMetni_, boyMetni_) : QList<std::pair<QString, QString>>();
}

// Gives the first message for the field, or an empty string when it has none; yeniSablon() relies
// on the empty string to mean valid.
QString EtiketSablonDenetleyici::hata(const QString &alan) const {
    for (const auto &[a, m] : hatalar())
        if (a == alan)
            return m;
    return {};
}

// The order is the priority: a form that is both invalid and edited shows its first error, not the
// unsaved notice. Saving is blocked by errors, so the hint about Ctrl+S appears once they are
// gone.
SablonSeritMesaji EtiketSablonDenetleyici::seritMesaji() const {
    using Ton = SablonSeritMesaji::Ton;
    if (const auto h = hatalar(); !h.isEmpty())
        return {h.first().second, Ton::hata};
    if (kirli()) {
        QString m = QStringLiteral("Kaydedilmemiş değişiklikler");
        if (const auto f = farklar(); !f.isEmpty())
            m += QStringLiteral(": ") + f.join(QStringLiteral(", "));
        return {m + QStringLiteral(". Kaydetmek için Ctrl+S."), Ton::uyari};
    }
    if (taslak_ && taslak_->id() == 0)
        return {QStringLiteral("Firmada kayıtlı şablon yok: kaydedince bu ayarlar varsayılan şablon olur."),
                Ton::bilgi};
    return {QStringLiteral("Tüm değişiklikler kaydedildi."), Ton::bilgi};
}

// Id 0 marks a template the server does not hold yet, so it can be saved even without an edit.
bool EtiketSablonDenetleyici::kaydetGerekli() const {
    return taslak_ && (kirli() || taslak_->id() == 0);
}

bool EtiketSablonDenetleyici::kaydedilebilir() const {
    return kaydetGerekli() && hatalar().isEmpty() && !mesgul(kKaydet);
}

// Replaces the draft but not the name and size texts. Change those through adYazildi() and
// olcuYazildi(); a size changed here would disagree with its field, and kirli() would report an
// edit for that alone.
void EtiketSablonDenetleyici::degistir(const EtiketSablonu &yeni) {
    if (!yazabilir() || !taslak_)
        return;
    taslak_ = yeni;
    haber();
}

// The name is kept as typed, spaces included, so the field does not change under the cursor;
// kaydet() trims the copy it sends.
void EtiketSablonDenetleyici::adYazildi(const QString &metin) {
    if (!yazabilir() || !taslak_)
        return;
    adMetni_ = metin;
    taslak_ = taslak_->copyWith({.ad = metin});
    haber();
}

// Each side is taken on its own. With a draft of 100 × 100, a refused width text and "150" as
// height, the draft becomes 100 × 150 while the width field keeps its text and its error.
void EtiketSablonDenetleyici::olcuYazildi(const QString &enMetni, const QString &boyMetni) {
    if (!yazabilir() || !taslak_)
        return;
    enMetni_ = enMetni;
    boyMetni_ = boyMetni;
    // The working copy keeps the last valid size while the fields show what was typed.
    const int en = olcuHatasi(enMetni) ? taslak_->enMm() : enMetni.trimmed().toInt();
    const int boy = olcuHatasi(boyMetni) ? taslak_->boyMm() : boyMetni.trimmed().toInt();
    taslak_ = taslak_->copyWith({.enMm = en, .boyMm = boy});
    haber();
}

// Goes through the text path, so a preset replaces a bad entry in the fields and clears its error
// too.
void EtiketSablonDenetleyici::hazirOlcu(const HazirOlcu &olcu) {
    olcuYazildi(QString::number(olcu.enMm), QString::number(olcu.boyMm));
}

// No preset counts as chosen while a size text is refused: the draft then holds an older size that
// could match a preset the fields no longer show.
std::optional<HazirOlcu> EtiketSablonDenetleyici::seciliOlcu() const {
    if (!taslak_ || olcuHatasi(enMetni_) || olcuHatasi(boyMetni_))
        return std::nullopt;
    for (const HazirOlcu &o : meta().hazirOlculer)
        if (o.enMm == taslak_->enMm() && o.boyMm == taslak_->boyMm())
            return o;
    return std::nullopt;
}

// The print settings are fetched again together with the list, since a write here can change which
// template is the default. The new list reaches the form through listeGeldi().
void EtiketSablonDenetleyici::listeDegisti() {
    sablonListesiProvider(oturum_).yenile(0);
    baskiAyarlariProvider(oturum_).yenile(0);
}

void EtiketSablonDenetleyici::tazele() {
    sablonListesiProvider(oturum_).yenile(0);
    onizlemeVerisiProvider(oturum_).yenile(0);
    yazicilariOku();
    haber();
}

// Without a dialog the answer is no, so no work that needs a consent starts. If the editor goes
// while the question is open, the result is no as well; callers still test their own pointer
// before using a member.
QCoro::Task<bool> EtiketSablonDenetleyici::sorSor(SablonSorusu s) {
    if (!sor_)
        co_return false;
    QPointer<EtiketSablonDenetleyici> ben(this);
    QCoro::Task<bool> soru = sor_(std::move(s));
    const bool evet = co_await std::move(soru);
    co_return ben &&evet;
}

bool EtiketSablonDenetleyici::mesgul(const QString &anahtar) const {
    return mesguller_->mesgul(anahtar);
}

bool EtiketSablonDenetleyici::mesgulVar() const {
    return !mesguller_->bos();
}

// Rethrows the stored exception to sort it by type: printer and drawing errors carry their own
// text, the rest go to baskiHataMetni(). It is more than a lookup, as an uncertain write also
// starts a refetch, so call it once per failure.
QString EtiketSablonDenetleyici::hataMetni(std::exception_ptr hata) {
    try {
        std::rethrow_exception(hata);
    } catch (const BaskiHata &h) {
        // A write whose answer was lost may have been made: the list shows what the server holds
        // (a template created meanwhile appears in the strip; a dirty form keeps its edits).
        if (h.belirsiz())
            listeDegisti();
        return baskiHataMetni(hata);
    } catch (const YaziciHatasi &h) {
        return h.mesaj();
    } catch (const EtiketCizimHatasi &h) {
        return QString::fromUtf8(h.what());
    } catch (...) {
        return baskiHataMetni(hata);
    }
}

// Runs one work under its busy key. A second call with the same key returns silently, while works
// with other keys may run beside it. The functions passed in are plain lambdas that call a
// coroutine taking its arguments by value, so the work does not depend on their captures once it
// has started.
QCoro::Task<> EtiketSablonDenetleyici::is(QString anahtar, std::function<QCoro::Task<>()> isi,
                                          QString baslik) {
    if (mesguller_->mesgul(anahtar))
        co_return;
    QPointer<EtiketSablonDenetleyici> ben(this);
    mesguller_->isaretle(anahtar, true);
    // The exception is carried out of the handler so that success and failure release the busy
    // mark on the same path.
    std::exception_ptr hata;
    try {
        QCoro::Task<> t = isi();
        co_await std::move(t);
    } catch (...) {
        hata = std::current_exception();
    }
    // mesguller_ belongs to the editor, so with the editor gone there is no mark to release and no
    // one to show an error to.
    if (!ben)
        co_return;
    // Released before the message is shown, so the button is usable again while the user reads it.
    mesguller_->isaretle(anahtar, false);
    if (!hata)
        co_return;
    const QString mesaj = hataMetni(hata);
    if (hataGoster_)
        hataGoster_(baslik, mesaj);
}

// Turns the end of a row's work into an answer for satirEylemi() and lets no failure of the work
// through as an exception. If the editor is gone, the untouched default answer is returned.
QCoro::Task<SatirYaniti> EtiketSablonDenetleyici::satirGonder(std::function<QCoro::Task<>()> isi) {
    QPointer<EtiketSablonDenetleyici> ben(this);
    SatirYaniti y;
    std::exception_ptr hata;
    try {
        QCoro::Task<> t = isi();
        co_await std::move(t);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return y;
    if (!hata) {
        y.sonuc = SatirSonucu::kaydedildi;
        co_return y;
    }
    try {
        std::rethrow_exception(hata);
    } catch (const BaskiHata &h) {
        // An uncertain write gets a result of its own, as the server may have made the change
        // although no answer came. Other failures keep the result SatirYaniti starts with.
        if (h.belirsiz())
            y.sonuc = SatirSonucu::belirsiz;
    } catch (...) {
    }
    y.hata = hataMetni(hata);
    co_return y;
}

namespace {

QCoro::Task<> sablonBildirimi(QWidget *, QString, SatirYaniti) {
    co_return; // the work told it, in its own words
}

QCoro::Task<> sablonHatasi(EtiketSablonDenetleyici::HataGosterici goster, QString baslik, QString metin) {
    if (goster)
        goster(baslik, metin);
    co_return;
}

} // namespace

// Packs the question, the work and the error display for satirEylemi(), which drives them under
// the row's key. The success notice is left empty because each work shows its own.
QCoro::Task<> EtiketSablonDenetleyici::satirIsi(QString anahtar, SablonSorusu soru,
                                                std::function<QCoro::Task<>()> isi, QString hataBasligi) {
    QPointer<EtiketSablonDenetleyici> ben(this);
    // Copied out so that showing an error does not reach back into the editor.
    const HataGosterici goster = hataGoster_;
    SatirEylemiAyari a{.anahtar = std::move(anahtar),
                       .mesguller = mesguller_,
                       .sor = [ben, soru] { return ben->sorSor(soru); },
                       .gonder = [ben, isi] { return ben->satirGonder(isi); },
                       .hataBasligi = std::move(hataBasligi),
                       .bildir = sablonBildirimi,
                       .hataGoster =
                           [goster](QString b, QString m) {
                               return sablonHatasi(goster, std::move(b), std::move(m));
                           }};
    const SatirSonucu s = co_await satirEylemi(this, std::move(a));
    Q_UNUSED(s)
}

QCoro::Task<> EtiketSablonDenetleyici::kaydet() {
    if (!taslak_ || !yazabilir() || mesgul(kKaydet))
        co_return;
    // All errors are shown together, one to a line, whereas the strip shows only the first.
    // Nothing is sent until the list is empty.
    if (const auto h = hatalar(); !h.isEmpty()) {
        QStringList l;
        for (const auto &[a, m] : h)
            l << m;
        if (hataGoster_)
            hataGoster_(QStringLiteral("Şablon kaydedilemedi"), l.join(u'\n'));
        co_return;
    }
    // Read before the request, because yukle() replaces kayitli_ with the answer and the old logo
    // path is needed after that to see whether the logo changed.
    const QString eskiLogo = kayitli_ ? kayitli_->logoYol() : QString();
    // Only the sent copy is trimmed; the form takes over the name from the server's answer when
    // that is loaded.
    const EtiketSablonu gonderilen = taslak_->copyWith({.ad = taslak_->ad().trimmed()});
    const QList<SablonAlani> alanlar = meta().alanlar;
    QPointer<EtiketSablonDenetleyici> ben(this);
    std::function<QCoro::Task<>()> isi = [this, gonderilen, alanlar, eskiLogo] {
        return kaydetIsi(gonderilen, alanlar, eskiLogo);
    };
    co_await is(kKaydet, std::move(isi), QStringLiteral("Şablon kaydedilemedi"));
}

QCoro::Task<> EtiketSablonDenetleyici::yeniSablon() {
    if (!taslak_ || !yazabilir() || !adSor_)
        co_return;
    QPointer<EtiketSablonDenetleyici> ben(this);
    SablonAdSorusu soru{
        .baslik = QStringLiteral("Yeni şablon"),
        .ipucu = QStringLiteral("Şablon adı (ör. Kargo Etiketi 10 x 15)"),
        .bosMesaj = QStringLiteral("Bir ad yazın."),
        .metin = kirli() ? QStringLiteral("Formdaki ayarlar (kaydedilmemiş değişiklikler dahil) yeni "
                                          "şablona kopyalanır; logo boş başlar. ") +
                               tirnakli(kayitli_ ? kayitli_->ad() : QString()) +
                               QStringLiteral(" şablonu değişmez.")
                         : QStringLiteral("Formdaki ayarlar yeni şablona kopyalanır; logo boş başlar.")};
    QCoro::Task<std::optional<QString>> t = adSor_(std::move(soru));
    const std::optional<QString> ad = co_await std::move(t);
    // No value means the question was cancelled. The editor and the draft are tested again because
    // both may have changed while it was open.
    if (!ben || !ad || !taslak_)
        co_return;
    const QString temiz = ad->trimmed();
    const QString baslik = QStringLiteral("Şablon oluşturulamadı");
    // Exactly 120 characters pass and 121 are refused, counted after trimming and in UTF-16 units,
    // so a character outside the basic plane counts as two.
    if (temiz.size() > 120) {
        if (hataGoster_)
            hataGoster_(baslik, QStringLiteral("Şablon adı en fazla 120 karakter olabilir."));
        co_return;
    }
    // With a refused size text the draft still holds the previous size, and the copy would be
    // created with a size the user no longer sees in the fields.
    if (!hata(QStringLiteral("en_mm")).isEmpty() || !hata(QStringLiteral("boy_mm")).isEmpty()) {
        if (hataGoster_)
            hataGoster_(baslik, QStringLiteral("Önce etiket ölçüsünü düzeltin."));
        co_return;
    }
    const EtiketSablonu yeni = taslak_->yeniKopya(temiz);
    const QList<SablonAlani> alanlar = meta().alanlar;
    std::function<QCoro::Task<>()> isi = [this, yeni, alanlar] {
        return yeniIsi(yeni, alanlar);
    };
    co_await is(kYeni, std::move(isi), baslik);
}

QCoro::Task<> EtiketSablonDenetleyici::vazgec() {
    if (!kayitli_ || !kirli())
        co_return;
    QPointer<EtiketSablonDenetleyici> ben(this);
    SablonSorusu soru{.baslik = QStringLiteral("Değişiklikler geri alınsın mı?"),
                      .dugme = QStringLiteral("Geri al"),
                      .metin = QStringLiteral("Form ") + tirnakli(kayitli_->ad()) +
                               QStringLiteral(" şablonunun kayıtlı hâline döner."),
                      .tehlike = true};
    const bool evet = co_await sorSor(std::move(soru));
    if (!ben || !evet || !kayitli_)
        co_return;
    // Going back to the saved copy also drops a logo uploaded since then, through the cleanup in
    // yukle().
    yukle(*kayitli_);
    haber();
}

// Serves both the leave guard and the switch to another template. When the only edit is a refused
// size text, farklar() is empty and the line naming the changes is left out.
QCoro::Task<bool> EtiketSablonDenetleyici::degisiklikOnayi(QString metin, QString dugme) {
    QList<QString> maddeler;
    if (const auto f = farklar(); !f.isEmpty())
        maddeler << QStringLiteral("Değişenler: ") + f.join(QStringLiteral(", ")) + u'.';
    maddeler << metin
             << QStringLiteral(
                    "Kaydetmek için \"Vazgeç\"i seçip alttaki \"Şablonu kaydet\" düğmesini kullanın.");
    SablonSorusu s{.baslik = QStringLiteral("Kaydedilmemiş değişiklikler var"),
                   .dugme = dugme,
                   .metin = tirnakli(kayitli_ ? kayitli_->ad() : QString()) +
                            QStringLiteral(" şablonunda kaydetmediğiniz değişiklikler var."),
                   .maddeler = maddeler,
                   .tehlike = true};
    co_return co_await sorSor(std::move(s));
}

// The template is taken by value: the list it came from may be replaced by a refetch while the
// question is open.
QCoro::Task<> EtiketSablonDenetleyici::sablonaGec(EtiketSablonu sablon) {
    // Picking the template that is already open does nothing, so a stray click does not cost the
    // user's edits.
    if (kayitli_ && kayitli_->id() == sablon.id())
        co_return;
    QPointer<EtiketSablonDenetleyici> ben(this);
    if (kirli() && yazabilir()) {
        const bool evet =
            co_await degisiklikOnayi(QStringLiteral("Başka şablona geçerseniz bu değişiklikler kaybolur."),
                                     QStringLiteral("Kaydetmeden geç"));
        if (!ben || !evet)
            co_return;
    }
    yukle(sablon);
    haber();
}

QCoro::Task<> EtiketSablonDenetleyici::sil(EtiketSablonu sablon) {
    if (!yazabilir())
        co_return;
    QPointer<EtiketSablonDenetleyici> ben(this);
    // Judged when the question is put, and used only for its wording; silIsi() checks again which
    // template is on the form when the answer arrives.
    const bool secili = kayitli_ && kayitli_->id() == sablon.id();
    QList<QString> maddeler{QStringLiteral("Bu şablonla basılmış etiketler etkilenmez.")};
    if (sablon.varsayilan())
        maddeler << QStringLiteral("Varsayılan şablon silinirse kalan ilk şablon varsayılan olur.");
    if (!sablon.logoYol().isEmpty())
        maddeler << QStringLiteral("Şablona özel logo başka şablonda kullanılmıyorsa sunucudan silinir.");
    if (secili && kirli())
        maddeler << QStringLiteral("Formdaki kaydedilmemiş değişiklikler de kaybolur.");
    SablonSorusu soru{.baslik = QStringLiteral("Şablon silinsin mi?"),
                      .dugme = QStringLiteral("Sil"),
                      .metin = tirnakli(sablon.ad()) + QStringLiteral(" kalıcı olarak silinir."),
                      .maddeler = maddeler,
                      .tehlike = true};
    const QList<SablonAlani> alanlar = meta().alanlar;
    std::function<QCoro::Task<>()> isi = [ben, sablon, alanlar] {
        return ben->silIsi(sablon, alanlar);
    };
    // The key carries the id, so deleting template 12 marks "sil|12" busy and leaves the other
    // rows free.
    co_await satirIsi(QStringLiteral("sil|") + QString::number(sablon.id()), std::move(soru), std::move(isi),
                      QStringLiteral("Şablon silinemedi"));
}

QCoro::Task<> EtiketSablonDenetleyici::varsayilanYap(EtiketSablonu sablon) {
    if (!yazabilir())
        co_return;
    QPointer<EtiketSablonDenetleyici> ben(this);
    QList<QString> maddeler{
        QStringLiteral("Etiket basılan tüm ekranlar ve otomatik yazdırma bundan sonra bu şablonu kullanır.")};
    if (!sablon.aktif())
        maddeler << QStringLiteral("Şablon pasif; varsayılan yapılınca aktif olur.");
    SablonSorusu soru{.baslik = QStringLiteral("Varsayılan şablon olsun mu?"),
                      .dugme = QStringLiteral("Varsayılan yap"),
                      .metin = tirnakli(sablon.ad()),
                      .maddeler = maddeler};
    const QList<SablonAlani> alanlar = meta().alanlar;
    std::function<QCoro::Task<>()> isi = [ben, sablon, alanlar] {
        return ben->varsayilanIsi(sablon, alanlar);
    };
    co_await satirIsi(QStringLiteral("varsayilan|") + QString::number(sablon.id()), std::move(soru),
                      std::move(isi), QStringLiteral("Varsayılan şablon değiştirilemedi"));
}

QCoro::Task<> EtiketSablonDenetleyici::durumDegistir(EtiketSablonu sablon, bool aktif) {
    if (!yazabilir())
        co_return;
    QPointer<EtiketSablonDenetleyici> ben(this);
    SablonSorusu s =
        aktif ? SablonSorusu{.baslik = QStringLiteral("Şablon aktif edilsin mi?"),
                             .dugme = QStringLiteral("Aktif et"),
                             .metin = tirnakli(sablon.ad()),
                             .maddeler = {QStringLiteral(
                                 "Şablon yeniden kullanılabilir olur; elle yazdırmada seçilebilir.")}}
              : SablonSorusu{.baslik = QStringLiteral("Şablon pasife alınsın mı?"),
                             .dugme = QStringLiteral("Pasife al"),
                             .metin = tirnakli(sablon.ad()),
                             .maddeler = {QStringLiteral("Pasif şablon elle yazdırmada seçilemez."),
                                          QStringLiteral("Şablon silinmez; istediğiniz zaman yeniden "
                                                         "aktif edebilirsiniz.")}};
    const QList<SablonAlani> alanlar = meta().alanlar;
    std::function<QCoro::Task<>()> isi = [ben, sablon, aktif, alanlar] {
        return ben->durumIsi(sablon, aktif, alanlar);
    };
    co_await satirIsi(QStringLiteral("durum|") + QString::number(sablon.id()), std::move(s), std::move(isi),
                      QStringLiteral("Şablon durumu değiştirilemedi"));
}

// ---- the logo card ----

bool EtiketSablonDenetleyici::svgCizilebilir(const QByteArray &bayt) {
    // Tries the file out before it is uploaded: it needs a readable size and must draw without
    // failure. QPicture records the drawing commands, so no bitmap of the logo's size is needed.
    const std::optional<QSizeF> boy = svg::boyut(bayt);
    // Written as a negated test so that a NaN size is refused too; comparing with <= 0 would let
    // it pass.
    if (!boy || !(boy->width() > 0 && boy->height() > 0))
        return false;
    QPicture resim;
    QPainter p(&resim);
    const bool cizildi = svg::ciz(bayt, p);
    p.end();
    return cizildi;
}

// The local bytes are valid only for the path they were uploaded to. Once the logo is removed or
// another template is loaded, the paths differ and no bytes are returned.
std::optional<QByteArray> EtiketSablonDenetleyici::logoBaytlari() const {
    if (taslak_ && logoBaytlari_ && !logoBaytYolu_.isEmpty() && logoBaytYolu_ == taslak_->logoYol())
        return logoBaytlari_;
    return std::nullopt;
}

// Deletes the pending upload if the draft no longer uses it, so call it after the draft has
// changed. Only fresh uploads are entered in bekleyenLogoYolu_, and a save takes them out, so a
// saved template's logo is not deleted here.
void EtiketSablonDenetleyici::logoCopeAt() {
    if (bekleyenLogoYolu_.isEmpty() || (taslak_ && bekleyenLogoYolu_ == taslak_->logoYol()))
        return;
    const QString yol = bekleyenLogoYolu_;
    bekleyenLogoYolu_.clear();
    if (http_)
        logoSilArkada(std::make_shared<KargoEtiketIstemci>(*http_), yol);
}

QCoro::Task<> EtiketSablonDenetleyici::logoYukle(QString dosyaYolu) {
    if (!yazabilir() || mesgul(kLogo) || !taslak_)
        co_return;
    QFileInfo bilgi(dosyaYolu);
    if (!bilgi.isFile() || !bilgi.isReadable()) {
        if (hataGoster_)
            hataGoster_(QStringLiteral("Logo okunamadı"),
                        QStringLiteral("Dosya okunamadı: ") + bilgi.fileName());
        co_return;
    }
    // The platform's base name: a name with a backslash is a name here, not a folder.
    const QString ad = bilgi.fileName();
    // The name, size and server limits are checked before the file is read, so a file that is too
    // large is not loaded into memory first.
    if (const auto h = logoDosyaHatasi(ad, bilgi.size(), meta())) {
        if (hataGoster_)
            hataGoster_(QStringLiteral("Logo yüklenemedi"), *h);
        co_return;
    }
    QPointer<EtiketSablonDenetleyici> ben(this);
    std::function<QCoro::Task<>()> isi = [this, dosyaYolu, ad] {
        return logoIsi(dosyaYolu, ad);
    };
    co_await is(kLogo, std::move(isi), QStringLiteral("Logo yüklenemedi"));
}

void EtiketSablonDenetleyici::logoKaldir() {
    if (!yazabilir() || !taslak_)
        return;
    if (taslak_->logoYol().isEmpty()) {
        if (bildir_)
            bildir_(
                QStringLiteral("Bu şablona özel logo yüklenmemiş"),
                QStringLiteral("Etiketten logoyu tamamen kaldırmak için \"Firma logosu\" alanını kapatın."));
        return;
    }
    // A logo that is already saved stays on the server at this point: it is not the pending
    // upload, so the call below leaves it alone and undoing the edits can bring it back.
    taslak_ = taslak_->copyWith({.logoYol = QString(), .logoUrl = QString()});
    logoCopeAt();
    haber();
    if (bildir_)
        bildir_(QStringLiteral("Şablona özel logo kaldırıldı"),
                QStringLiteral("Kaydedince etikette firma logonuz kullanılır."));
}

// ---- the preview card and the test label ----

void EtiketSablonDenetleyici::hediyeOrnegiAyarla(bool acik) {
    if (hediyeOrnegi_ == acik)
        return;
    // Affects the preview and the test label only. It is not part of the draft, so switching it
    // does not count as an unsaved change.
    hediyeOrnegi_ = acik;
    haber();
}

// Also true while no preview data has arrived, because cizimVerisi() draws the built-in sample
// then.
bool EtiketSablonDenetleyici::ornekVeri() const {
    return !onizleme().deger || onizleme().deger->ornekMi;
}

// Builds the data for both the preview and the test label, so the two show the same order.
Json EtiketSablonDenetleyici::cizimVerisi() const {
    Json v = onizleme().deger ? onizleme().deger->etiket : OnizlemeVerisi::ornekEtiket();
    // Json::value() throws on anything but an object, so other data is replaced by an empty one
    // before the lookups.
    if (!v.is_object())
        v = Json::object();
    // A missing key, a null or a number gives an empty string, which sends the caller on to its
    // next choice.
    const auto metinAl = [](const Json &j, const char *a) {
        const Json d = j.value(a, Json());
        return d.is_string() ? QString::fromStdString(d.get<std::string>()).trimmed() : QString();
    };
    // The name comes from the order, then from the list, then from a fixed placeholder; one made
    // of spaces counts as empty at each step.
    QString firma = metinAl(v, "firma_adi");
    if (firma.isEmpty() && liste().deger)
        firma = liste().deger->firmaAdi().trimmed();
    if (firma.isEmpty())
        firma = QStringLiteral("Firma Adınız");
    v["firma_adi"] = firma.toStdString();
    const QString firmaLogo = liste().deger ? liste().deger->firmaLogoUrl() : QString();
    v["logo_url"] = (taslak_ ? taslak_->etkinLogoUrl(firmaLogo) : firmaLogo.trimmed()).toStdString();
    // The mark is set but not cleared: with the switch off, an order that is a gift package still
    // shows as one.
    if (hediyeOrnegi_)
        v["hediye_paketi"] = true;
    return v;
}

void EtiketSablonDenetleyici::yazicilariOku() {
    try {
        yazicilar_ = WindowsYazici::yazicilar();
        varsayilanYazici_ = WindowsYazici::varsayilanYazici();
    } catch (...) {
        // Both are reset together, so a failure halfway does not leave a printer list without its
        // matching default. The editor still opens, with no printers to choose from.
        yazicilar_.clear();
        varsayilanYazici_.reset();
    }
    // A printer already chosen survives a refresh. Otherwise the one in this computer's print
    // settings is taken, then the system default; if both are missing the name stays empty and
    // testYazdir() stops with a message.
    if (testYazicisi_.isEmpty()) {
        const QString yerel = yerelBaskiAyariProvider(oturum_).deger().yazici().trimmed();
        testYazicisi_ = !yerel.isEmpty() ? yerel : varsayilanYazici_.value_or(QString());
    }
}

void EtiketSablonDenetleyici::testYazicisiSec(const QString &ad) {
    // An empty name clears the choice, and the next yazicilariOku() picks one again.
    testYazicisi_ = ad.trimmed();
    haber();
}

QCoro::Task<> EtiketSablonDenetleyici::testYazdir() {
    if (mesgul(kTest) || !taslak_)
        co_return;
    const QString yazici = testYazicisi_.trimmed();
    if (yazici.isEmpty()) {
        if (hataGoster_)
            hataGoster_(QStringLiteral("Yazıcı seçilmedi"),
                        QStringLiteral("Bu bilgisayarda varsayılan yazıcı yok. Listeden bir yazıcı seçin."));
        co_return;
    }
    // The draft and data are copied before the question, so the label printed is the one whose
    // size the question names, even if the form changes meanwhile.
    const EtiketSablonu sablon = *taslak_;
    const Json veri = cizimVerisi();
    QPointer<EtiketSablonDenetleyici> ben(this);
    SablonSorusu soru{
        .baslik = QStringLiteral("Test etiketi yazdırılsın mı?"),
        .dugme = QStringLiteral("Yazdır"),
        .metin = tirnakli(yazici) + QStringLiteral(" yazıcısına ") + olcuMetni(sablon) +
                 QStringLiteral(" örnek bir etiket gönderilecek."),
        .maddeler = {QStringLiteral("Bir etiket kâğıdı harcanır."),
                     QStringLiteral("Formdaki ayarlar (kaydedilmemiş olsa da) ve önizlemedeki sipariş verisi "
                                    "basılır; \"basıldı\" kaydı yapılmaz."),
                     QStringLiteral("Etiket kâğıda tam oturmuyorsa yazıcı tercihlerindeki etiket ölçüsünü "
                                    "şablonla aynı yapın.")}};
    const bool evet = co_await sorSor(std::move(soru));
    if (!ben || !evet)
        co_return;
    std::function<QCoro::Task<>()> isi = [this, yazici, sablon, veri] {
        return testIsi(yazici, sablon, veri);
    };
    co_await is(kTest, std::move(isi), QStringLiteral("Test etiketi basılamadı"));
}

// ---- the works behind the actions ----

QCoro::Task<> EtiketSablonDenetleyici::kaydetIsi(EtiketSablonu g, QList<SablonAlani> alanlar,
                                                 QString eskiLogo) {
    QPointer<EtiketSablonDenetleyici> ben(this);
    EtiketSablonu donen = co_await ben->istemci_.sablonKaydet(g, alanlar);
    if (!ben)
        co_return;
    // Every later drawing fetches the logos again once a template's logo changed.
    if (donen.logoYol() != eskiLogo)
        EtiketCizici::logoOnbelleginiTemizle();
    // The upload now belongs to the saved template and stays on the server.
    if (ben->bekleyenLogoYolu_ == donen.logoYol())
        ben->bekleyenLogoYolu_.clear();
    // Loaded before the refetch, so the new list is searched for the answer's id: a standard
    // template with id 0 that was saved as 12 is then found as 12.
    ben->yukle(donen);
    ben->listeDegisti();
    ben->haber();
    if (ben->bildir_)
        ben->bildir_(g.id() < 1 ? QStringLiteral("Şablon oluşturuldu") : QStringLiteral("Şablon kaydedildi"),
                     donen.ad());
}

QCoro::Task<> EtiketSablonDenetleyici::yeniIsi(EtiketSablonu yeni, QList<SablonAlani> alanlar) {
    QPointer<EtiketSablonDenetleyici> ben(this);
    EtiketSablonu donen = co_await ben->istemci_.sablonKaydet(yeni, alanlar);
    if (!ben)
        co_return;
    // Moves the form to the new template and leaves the source unchanged on the server. An upload
    // pending from the source form is deleted here unless the new template uses it.
    ben->yukle(donen);
    ben->listeDegisti();
    ben->haber();
    if (ben->bildir_)
        ben->bildir_(QStringLiteral("Yeni şablon oluşturuldu"), donen.ad());
}

QCoro::Task<> EtiketSablonDenetleyici::silIsi(EtiketSablonu sablon, QList<SablonAlani> alanlar) {
    QPointer<EtiketSablonDenetleyici> ben(this);
    const std::optional<QList<EtiketSablonu>> kalan = co_await ben->istemci_.sablonSil(sablon.id(), alanlar);
    if (!ben)
        co_return;
    // The form changes only when the deleted template is the one on it; edits to another template
    // stay.
    if (ben->kayitli_ && ben->kayitli_->id() == sablon.id()) {
        // The next template is the first default among those left, or else the first of them. If 5
        // is deleted and 3 and 8 remain with 8 as default, 8 is loaded; with no default it is 3.
        std::optional<EtiketSablonu> sonraki;
        if (kalan) {
            for (const EtiketSablonu &s : *kalan)
                if (s.varsayilan() && !sonraki)
                    sonraki = s;
            if (!sonraki && !kalan->isEmpty())
                sonraki = kalan->first();
        }
        // With no successor known, the deleted template's saved copy is loaded to clear the edits.
        // A dirty form would make listeGeldi() ignore the new list, while a clean one moves on to
        // the default or standard template when it arrives.
        ben->yukle(sonraki ? *sonraki : *ben->kayitli_);
    }
    ben->listeDegisti();
    ben->haber();
    if (ben->bildir_)
        ben->bildir_(QStringLiteral("Şablon silindi"), sablon.ad());
}

QCoro::Task<> EtiketSablonDenetleyici::varsayilanIsi(EtiketSablonu sablon, QList<SablonAlani> alanlar) {
    QPointer<EtiketSablonDenetleyici> ben(this);
    co_await ben->istemci_.varsayilanYap(sablon.id(), alanlar);
    if (!ben)
        co_return;
    if (ben->kayitli_ && ben->taslak_ && ben->kayitli_->id() == sablon.id()) {
        // The server has already made this change, so saved copy and draft both get it: it does
        // not count as an edit, and the user's other edits stay as they are. The same goes for
        // durumIsi().
        ben->kayitli_ = ben->kayitli_->copyWith({.varsayilan = true, .aktif = true});
        ben->taslak_ = ben->taslak_->copyWith({.varsayilan = true, .aktif = true});
    }
    ben->listeDegisti();
    ben->haber();
    if (ben->bildir_)
        ben->bildir_(QStringLiteral("Varsayılan şablon değişti"), sablon.ad());
}

QCoro::Task<> EtiketSablonDenetleyici::durumIsi(EtiketSablonu sablon, bool aktif,
                                                QList<SablonAlani> alanlar) {
    QPointer<EtiketSablonDenetleyici> ben(this);
    const std::optional<EtiketSablonu> donen =
        co_await ben->istemci_.durumDegistir(sablon.id(), aktif, alanlar);
    if (!ben)
        co_return;
    // The state the server reports counts over the one asked for; the request is used when the
    // answer carries no template.
    const bool deger = donen ? donen->aktif() : aktif;
    if (ben->kayitli_ && ben->taslak_ && ben->kayitli_->id() == sablon.id()) {
        ben->kayitli_ = ben->kayitli_->copyWith({.aktif = deger});
        ben->taslak_ = ben->taslak_->copyWith({.aktif = deger});
    }
    ben->listeDegisti();
    ben->haber();
    if (ben->bildir_)
        ben->bildir_(deger ? QStringLiteral("Şablon aktif edildi") : QStringLiteral("Şablon pasife alındı"),
                     sablon.ad());
}

QCoro::Task<> EtiketSablonDenetleyici::logoIsi(QString dosyaYolu, QString ad) {
    QPointer<EtiketSablonDenetleyici> ben(this);
    QFile f(dosyaYolu);
    if (!f.open(QIODevice::ReadOnly))
        throw BaskiHata(QStringLiteral("Dosya okunamadı: ") + ad, std::nullopt, ApiErrorKind::unknown);
    const QByteArray bayt = f.readAll();
    // Checked before the upload, so a file that cannot be drawn leaves nothing on the server to
    // delete. The lower-case copy lets "LOGO.SVG" be tested too.
    if (ad.toLower().endsWith(QLatin1String(".svg")) && !svgCizilebilir(bayt))
        throw BaskiHata(QStringLiteral("Bu SVG dosyası etikete çizilemiyor; logoyu PNG olarak yükleyin."),
                        std::nullopt, ApiErrorKind::unknown);
    // Copied before the wait, because http_ is a member and cannot be read once the editor is
    // gone.
    QPointer<HttpClient> http = http_;
    const LogoYuklemesi y = co_await ben->istemci_.logoYukle(bayt, ad);
    if (!ben) {
        // The editor went while the file was on its way: nothing will keep it.
        if (http)
            logoSilArkada(std::make_shared<KargoEtiketIstemci>(*http), y.logoYol);
        co_return;
    }
    // The order of the next steps matters. After a.png was uploaded and b.png follows, the draft
    // first names b.png, the cleanup then deletes a.png, and only then is b.png noted as pending.
    // Noting it earlier would lose track of a.png.
    ben->taslak_ = ben->taslak_->copyWith({.logoYol = y.logoYol, .logoUrl = y.logoUrl});
    ben->logoCopeAt();
    ben->bekleyenLogoYolu_ = y.logoYol;
    // A cleaned SVG is shown as the server keeps it, not as it was chosen.
    ben->logoBaytlari_ = y.sterilize ? std::nullopt : std::optional<QByteArray>(bayt);
    ben->logoBaytYolu_ = y.logoYol;
    ben->haber();
    if (ben->bildir_)
        ben->bildir_(QStringLiteral("Logo yüklendi"),
                     y.sterilize ? QStringLiteral("SVG'deki güvensiz öğeler temizlendi; önizlemeyi kontrol "
                                                  "edin. Şablonu kaydedince etikete geçer.")
                                 : QStringLiteral("Şablonu kaydedince etikete geçer."));
}

// Works on its own copies, so the print goes on if the editor is closed; the editor is needed only
// for the closing notice.
QCoro::Task<> EtiketSablonDenetleyici::testIsi(QString yazici, EtiketSablonu sablon, Json veri) {
    QPointer<EtiketSablonDenetleyici> ben(this);
    // The printer is asked for its state before anything is drawn, and a reported problem ends the
    // work with that text as the error message.
    const std::optional<QString> sorun = co_await WindowsYazici::durumSorunu(yazici);
    if (sorun && !sorun->trimmed().isEmpty())
        throw YaziciHatasi(sorun->trimmed());
    // The label is drawn at the printer's own resolution, so the printer has to be known before
    // the image is made.
    const int dpi = co_await WindowsYazici::yaziciDpi(yazici);
    QImage resim = co_await EtiketCizici::ciz(veri, sablon.cizimHaritasi(), dpi);
    QList<QImage> sayfalar{std::move(resim)};
    // The image goes with the list, printed or not.
    co_await WindowsYazici::yazdir(yazici, std::move(sayfalar), QStringLiteral("Tarvix şablon testi"),
                                   sablon.boyMm(), sablon.enMm(), 1);
    if (ben && ben->bildir_)
        ben->bildir_(QStringLiteral("Test etiketi yazıcıya gönderildi"), yazici);
}

} // namespace tarvix
