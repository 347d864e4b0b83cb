/*
 * Drives the account form from load to save through coroutines that share one state: the shown
 * values, the snapshot they were filled from, the active flag, and the errors and messages. A fill
 * sets values and snapshot together; an edit compares the two again, and the result arms or
 * releases the leave guard. A save validates, builds the request body, chooses a write function
 * and passes it through gonder; a stored account goes on to kaydedildi for the status request, the
 * list refresh and the route. A new account can also finish through a read-back or a resend of its
 * open create. After a co_await the QPointer is checked before the form is touched again, because
 * it may have been destroyed meanwhile.
 */
#include "app/ekranlar/cari/cari_form_denetleyici.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_saglayicilar.h"
#include "app/ekranlar/cari/cari_secenek_veri.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_hata.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QWidget>

#include <algorithm>

namespace tarvix {

namespace {

using CariKaydi = FormKaydi<CariDetay, CariHata>;

// The save of a status change alone: the account as it is.
QCoro::Task<std::optional<CariDetay>> oldugaGibi(CariDetay detay) {
    // Sends nothing, so a status-only save takes the same way through gonder as the other writes.
    // The parameter is by value: the coroutine frame owns its copy and does not depend on the
    // lambda that started it.
    co_return detay;
}

const QString kVknHane = QStringLiteral("VKN/TCKN 10 veya 11 hane olmalıdır.");
const QString kSorguKapali =
    QStringLiteral("E-Fatura entegrasyonu aktif değil; VKN otomatik sorgulanamıyor.");
const QString kBulunamadi = QStringLiteral(
    "Sunucuda bu cari bulunamadı. \"Tekrar dene\" aynı kaydı aynı işlem numarasıyla gönderir; ikinci bir "
    "cari oluşmaz. Alanları değiştirip kaydederseniz yeni kayıt olarak gider.");
const QString kOgrenilemedi =
    QStringLiteral("Kaydın durumu öğrenilemedi. Bağlantıyı kontrol edip yeniden sorgulayın.");

// Picks the lowest tab that has an error, so the user starts at the first one. The count of tabs
// serves as "none found", being one past the last index: errors on tabs 2 and 1 give 1, and an
// empty set gives kimlik, the tab the form opens on.
int enKucukSekme(const CariHatalar &hatalar) {
    int sekme = cari_sekme::sayi;
    for (const CariHatalar::Satir &s : hatalar)
        sekme = std::min(sekme, cariAlanSekmesi(s.first));
    return sekme == cari_sekme::sayi ? cari_sekme::kimlik : sekme;
}

// The form's starting rows: one empty contact and one empty bank row when the account has none,
// and stored IBANs in groups of four as the field shows them.
CariFormDegerleri formaHazirla(CariFormDegerleri d) {
    // doldur takes its snapshot after this formatting, so regrouped IBANs and the added empty rows
    // are on both sides of the comparison and do not make a freshly opened form dirty.
    for (CariBanka &b : d.bankalar)
        b.iban = ibanGoster(b.iban);
    if (d.iletisimKisileri.isEmpty())
        d.iletisimKisileri.append(CariIletisimKisisi{});
    if (d.bankalar.isEmpty())
        d.bankalar.append(CariBanka{});
    return d;
}

} // namespace

// Kept out of the header, which then needs only a forward declaration of the provider. The member
// watch must live as long as the form, since secenekler() reads from it.
struct CariFormDenetleyici::Secenekler {
    CariFormSecenekSaglayici::Izleme izleme;
};

CariFormDenetleyici::CariFormDenetleyici(Kapsayici &kapsayici, qint64 id, QString tip, QWidget *baglam,
                                         QObject *ust)
    : QObject(ust), kapsayici_(&kapsayici), id_(id), tip_(std::move(tip)), baglam_(baglam),
      bekci_(new FormBekcisi(&kapsayici, baglam, this)), secenekler_(std::make_unique<Secenekler>()) {
    // Copied once at construction, so it goes on naming the route the form was opened on after the
    // selection has moved.
    rota_ = kapsayici.al<SeciliRota>().deger();
    bekci_->metinAyarla(yeni() ? QStringLiteral("Yeni cari formundaki bilgiler kaydedilmedi.")
                               : QStringLiteral("Bu caride kaydetmediğiniz değişiklikler var."));
    // Watched for the form's life: the lookup asks whether e-invoicing is on, the body shows them.
    secenekler_->izleme = cariFormSecenekProvider(kapsayici).izle(0);
    connect(&secenekler_->izleme.sinyal(), &SaglayiciSinyali::degisti, this, &CariFormDenetleyici::degisti);
    // Reports back from cariYeniAkisiKur whether an earlier create is still open. It is read only
    // after yukle, because the fill there would overwrite values put in sooner.
    bool acik = false;
    if (yeni()) {
        akis_ = cariYeniAkisiKur(kapsayici, this, acik);
        connect(akis_, &YazmaAkisiTemeli::degisti, this, &CariFormDenetleyici::degisti);
    }
    // For a new account the form is filled when this returns: a QCoro::Task starts at once and
    // that branch awaits nothing. ilk_ then holds the blank form, so the values restored below
    // count as changes and the form becomes dirty.
    yukle();
    // A create left open on an earlier visit comes back with what it sent, held, and is read back
    // at once: found, the form leaves for the account it made.
    if (acik && akis_->govde()) {
        // The sent body is read as if it were a stored account, which lets the normal conversion
        // fill the form. ilk_ is left alone here.
        degerler_ = formaHazirla(CariFormDegerleri::detaydan(CariDetay::json(*akis_->govde())));
        bantMetni_ = akis_->hata() ? akis_->hata()->message() : yazmaBelirsizMetni(CariHata::kurallar());
        Q_EMIT degerlerDegisti();
        kirliyiGuncelle();
        // Asked last, so the band already has its text while the question runs and the answer can
        // replace it.
        durumuSor();
    }
}

// Defined here because the unique_ptr needs the full Secenekler type to delete it.
CariFormDenetleyici::~CariFormDenetleyici() = default;

bool CariFormDenetleyici::ayriliyor() const {
    return bekci_->birakildi();
}

QString CariFormDenetleyici::geriRota() const {
    return yeni() ? QStringLiteral("/musteriler")
                  : QStringLiteral("/musteriler/detay?id=") + QString::number(id_);
}

// The pointer leads into the watched state, so read it afresh after a change instead of keeping
// it.
const CariFormSecenekleri *CariFormDenetleyici::secenekler() const {
    const auto &d = secenekler_->izleme.durum().deger;
    return d ? &*d : nullptr;
}

void CariFormDenetleyici::yukle() {
    // The returned task can be dropped: a QCoro::Task runs without its handle being held. The
    // other public actions start their coroutines in the same way.
    yukleGorevi();
}

QCoro::Task<> CariFormDenetleyici::yukleGorevi() {
    if (yeni()) {
        // Without a given type the account starts as "musteri", and it starts active. The values
        // are ready at once, with no request.
        doldur(CariFormDegerleri::bos(tip_.isEmpty() ? QStringLiteral("musteri") : tip_), true);
        co_return;
    }
    QPointer<CariFormDenetleyici> ben(this);
    yuklemeHatasi_.reset();
    // Listeners run inside the emit and could delete the form or its container, hence the check
    // before the first await as well.
    Q_EMIT degisti();
    if (!ben || !kapsayici_)
        co_return;
    QCoro::Task<IstekYaniti<CariDetay>> gorev = yanitiBekle(cariIstemciProvider(*kapsayici_).detay(id_));
    IstekYaniti<CariDetay> yanit = co_await std::move(gorev);
    std::optional<CariDetay> &detay = yanit.deger;
    const std::exception_ptr &hata = yanit.hata;
    if (!ben)
        co_return;
    // A failed load leaves ilk_ empty, so dolduruldu() stays false, saving is refused, and the
    // error text is there for the screen to show with its retry.
    if (hata) {
        yuklemeHatasi_ = cariHataMetni(hata);
        Q_EMIT degisti();
        co_return;
    }
    // Set before doldur, which recomputes the dirty flag: durumDegisti compares the active flag
    // with the one in detay_.
    detay_ = detay;
    doldur(CariFormDegerleri::detaydan(*detay), detay->aktif);
}

// Makes the given values the new baseline. The snapshot is taken from the prepared values, not
// from the raw argument, and before the signals, so a listener that asks dolduruldu() already sees
// a filled form. The dirty flag comes last, once values, status and snapshot agree.
void CariFormDenetleyici::doldur(CariFormDegerleri degerler, bool aktif) {
    degerler_ = formaHazirla(std::move(degerler));
    aktif_ = aktif;
    ilk_ = degerler_;
    Q_EMIT degerlerDegisti();
    Q_EMIT degisti();
    kirliyiGuncelle();
}

// A new account starts active, so only switching it off is a change. For a stored one the loaded
// flag decides: active, switched off gives true, and switched on again gives false.
bool CariFormDenetleyici::durumDegisti() const {
    if (yeni())
        return !aktif_;
    return detay_ && aktif_ != detay_->aktif;
}

// Before the first fill there is no baseline, so nothing can count as changed. The status is added
// separately because it is not part of the values.
bool CariFormDenetleyici::hesaplaKirli() const {
    if (!ilk_)
        return false;
    return cariFormDegisti(degerler_, ilk_) || durumDegisti();
}

// Acts only when the answer flips, so typing on in a dirty form neither sets the guard again nor
// repeats the signal. The guard is set before listeners hear of it.
void CariFormDenetleyici::kirliyiGuncelle() {
    const bool k = hesaplaKirli();
    if (k == kirli_)
        return;
    kirli_ = k;
    // A dirty form holds the route: leaving it asks first.
    bekci_->kirliAyarla(k);
    Q_EMIT kirliDegisti(k);
}

// Does not emit degerlerDegisti: the values normally come from the body, and sending them back
// would rewrite its controls during typing. Code that changes values by itself must emit that
// signal after this call, as mukellefiYaz does.
void CariFormDenetleyici::degerleriAyarla(const CariFormDegerleri &degerler) {
    const CariFormDegerleri eski = std::exchange(degerler_, degerler);
    kirliyiGuncelle();
    // Typing into a field takes its error away; the short name also the server's "ad". Other
    // aliases and the rows' errors stay until the next save.
    bool silindi = false;
    // Changing baslik from "A" to "AB" drops the errors under both "baslik" and "ad" and leads to
    // one redraw. A change to a field without an error leads to none.
    for (const QString &anahtar : cariFormMetinAnahtarlari()) {
        if (eski.metin(anahtar) == degerler_.metin(anahtar))
            continue;
        silindi |= hatalar_.sil(anahtar);
        if (anahtar == u"baslik")
            silindi |= hatalar_.sil(QStringLiteral("ad"));
    }
    if (silindi)
        Q_EMIT degisti();
}

// The body hands over the status with each edit, so an equal value is the usual case and must end
// here without a redraw.
void CariFormDenetleyici::aktifAyarla(bool aktif) {
    if (aktif == aktif_)
        return;
    aktif_ = aktif;
    Q_EMIT degisti();
    kirliyiGuncelle();
}

// Out-of-range tabs are pulled to the nearest valid one, so -1 becomes 0. An unchanged tab stops
// here, which also ends an echo from a body that has just been told its tab.
void CariFormDenetleyici::sekmeAyarla(int sekme) {
    sekme = std::clamp(sekme, 0, cari_sekme::sayi - 1);
    if (sekme == sekme_)
        return;
    sekme_ = sekme;
    Q_EMIT degisti();
}

// Tone and text are set together before the signal, so a redraw cannot pair a new text with the
// old tone.
void CariFormDenetleyici::sorguDurum(const QString &ton, const QString &metin) {
    sorguTonu_ = ton;
    sorguMetni_ = metin;
    Q_EMIT degisti();
}

// An incomplete number is passed over silently, since the user only left the field. The hint about
// the length is kept for the explicit request.
void CariFormDenetleyici::vergiNoBirakildi() {
    const qsizetype n = yalnizRakam(degerler_.vergiNo).size();
    if (n == 10 || n == 11)
        vknSorgula(false);
}

void CariFormDenetleyici::vknSorgula(bool zorla) {
    sorguGorevi(zorla);
}

// Looks up the taxpayer for the digits in the tax number. The early exits run from cheap local
// checks to the options; past them one request is sent, and its outcome ends in the lookup line.
QCoro::Task<> CariFormDenetleyici::sorguGorevi(bool zorla) {
    // One lookup at a time. sorguKapali_ is not reset once it is set, so after that even the
    // button sends nothing for the rest of this form's life.
    if (sorgulaniyor_ || sorguKapali_ || !kapsayici_)
        co_return;
    const QString rakamlar = yalnizRakam(degerler_.vergiNo);
    if (rakamlar.size() != 10 && rakamlar.size() != 11) {
        if (zorla)
            sorguDurum(kUyari, kVknHane);
        co_return;
    }
    // Blocks only when the options are loaded and say no. While they are missing the request goes
    // out and the server's answer decides. sorguKapali_ is not set here, so options that change
    // later open the lookup again.
    if (const CariFormSecenekleri *s = secenekler(); s && !s->efaturaSorguAktif) {
        sorguDurum(kSoluk,
                   QStringLiteral("E-Fatura entegrasyonu aktif olmadığı için otomatik sorgu yapılamıyor."));
        co_return;
    }
    // Leaving the field again with the same digits does not repeat an answered lookup. Only an
    // answer records the digits, so a failed one is tried again at the next blur, and the button
    // passes this check in either case.
    if (!zorla && rakamlar == sonSorgulanan_)
        co_return;

    QPointer<CariFormDenetleyici> ben(this);
    // Set before the await, because a second blur or click can arrive while the request is under
    // way.
    sorgulaniyor_ = true;
    sorguDurum(kSoluk, QStringLiteral("Mükellef bilgileri sorgulanıyor…"));
    MukellefBilgisi bilgi;
    std::exception_ptr hata;
    try {
        bilgi = co_await cariIstemciProvider(*kapsayici_).mukellefSorgu(rakamlar);
    } catch (...) {
        // The error is carried out of the handler, so the check of ben below stands before both
        // outcomes.
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    if (!hata) {
        // An empty answer is an answer too: the digits are recorded before the content is looked
        // at.
        sonSorgulanan_ = rakamlar;
        if (bilgi.bos())
            sorguDurum(kUyari, QStringLiteral("Bu VKN/TCKN için mükellef kaydı bulunamadı."));
        else
            mukellefiYaz(bilgi);
    } else {
        const CariHata h = CariHata::den(hata);
        // An error without a code becomes 0, matches none of the listed codes and ends in the
        // general failure text.
        const int kod = h.kod().value_or(0);
        // These codes shut the lookup for this form instead of counting as a failure of this one
        // number, so the line stays muted.
        if (kod == 401 || kod == 403 || kod == 424) {
            sorguKapali_ = true;
            sorguDurum(kSoluk, kSorguKapali);
        } else if (kod == 404 && !h.message().trimmed().isEmpty()) {
            sorguDurum(kUyari, h.message());
        } else {
            // The same failure is shown as an error when the user asked for the lookup, but muted
            // when it merely followed from leaving the field.
            sorguDurum(zorla ? kHata : kSoluk, h.message().trimmed().isEmpty()
                                                   ? QStringLiteral("VKN sorgulaması başarısız.")
                                                   : h.message());
        }
    }
    // The outcome's text was drawn while the busy flag was still on, so one more redraw is needed
    // to show the lookup as finished.
    sorgulaniyor_ = false;
    Q_EMIT degisti();
}

// Fills only blank fields, so an answer does not replace what the user typed. With baslik "ABC",
// an empty adres and both in the answer, only adres is filled and the line ends with "adres.".
void CariFormDenetleyici::mukellefiYaz(const MukellefBilgisi &bilgi) {
    struct Doldurulacak {
        const char *anahtar;
        const QString *deger;
        const char *etiket;
    };
    // The table points into bilgi, which outlives this synchronous call. The labels are only for
    // the message; the keys select the fields.
    const Doldurulacak alanlar[] = {
        {"baslik", &bilgi.baslik, "kısa isim"},
        {"unvan", &bilgi.unvan, "ünvan"},
        {"email", &bilgi.eposta, "e-posta"},
        {"adres", &bilgi.adres, "adres"},
        {"vergi_dairesi", &bilgi.vergiDairesi, "vergi dairesi"},
    };
    // Worked on as a copy, so degerleriAyarla can compare old and new values in one step and clear
    // the errors of the filled fields together.
    CariFormDegerleri yeniDegerler = degerler_;
    QStringList dolan;
    for (const Doldurulacak &a : alanlar) {
        const QString anahtar = QString::fromLatin1(a.anahtar);
        const QString deger = a.deger->trimmed();
        // Both sides are trimmed: a field holding only spaces counts as blank, and an answer of
        // only spaces does not fill anything.
        if (!yeniDegerler.metin(anahtar).trimmed().isEmpty() || deger.isEmpty())
            continue;
        yeniDegerler = yeniDegerler.metinle(anahtar, deger);
        dolan << QString::fromUtf8(a.etiket);
    }
    if (!dolan.isEmpty()) {
        degerleriAyarla(yeniDegerler);
        Q_EMIT degerlerDegisti();
        sorguDurum(kBasari, QStringLiteral("Mükellef bulundu. Boş alanlar dolduruldu: ") +
                                dolan.join(QStringLiteral(", ")) + u'.');
    } else {
        sorguDurum(kBasari,
                   QStringLiteral("Mükellef bulundu. Alanlar zaten dolu olduğu için değiştirilmedi."));
    }
}

void CariFormDenetleyici::durumAyarla(DpxFormDurumu *durum) {
    // Giving the same state again must not connect the signal twice.
    if (durum_ == durum)
        return;
    durum_ = durum;
    // The band's ways follow the save's busy state.
    if (durum)
        connect(durum, &DpxFormDurumu::mesgulDegisti, this, &CariFormDenetleyici::degisti);
}

bool CariFormDenetleyici::kaydediliyor() const {
    return durum_ && durum_->mesgul();
}

void CariFormDenetleyici::kaydet() {
    kaydetGorevi();
}

// Saves in four steps: refuse or divert, validate, choose the write, then send and follow up. What
// is needed after the await is copied to locals first, because the form's members cannot be read
// once it has gone.
QCoro::Task<> CariFormDenetleyici::kaydetGorevi() {
    if (kaydediliyor() || !ilk_ || !kapsayici_ || !durum_)
        co_return;
    // While the create is open the form is held: a save is its resend, the same body under the
    // same id (what the form shows of a create taken up from disk may read back differently).
    if (belirsiz() && !yoklukGoruldu()) {
        co_await tekrarDeneGorevi();
        co_return;
    }
    // For a new account ilk stays empty: its snapshot is only the blank form, not something the
    // server holds. For an edit it lets validation and body compare with the loaded values.
    const CariFormDegerleri degerler = degerler_;
    const std::optional<CariFormDegerleri> ilk = yeni() ? std::nullopt : ilk_;
    const CariHatalar hatalar = cariFormDogrula(degerler, ilk);
    if (!hatalar.bos()) {
        hatalar_ = hatalar;
        formMesaji_ = QStringLiteral("Formda düzeltilmesi gereken alanlar var.");
        // The failing field may be on a tab the user does not see, so the form moves there
        // together with the message.
        sekme_ = enKucukSekme(hatalar);
        Q_EMIT degisti();
        co_return;
    }
    const Json govde = cariKayitGovdesi(degerler, ilk);
    // An empty body alone is no reason to stop. With only the status switched, durumDegisti() is
    // true and the save goes on to the branch that sends no account request.
    if (!yeni() && govde.empty() && !durumDegisti()) {
        dpxBildirim(baglam_, QStringLiteral("Değişiklik yok"),
                    {.alt = QStringLiteral("Kaydedilecek bir değişiklik bulunmuyor.")});
        co_return;
    }

    QPointer<CariFormDenetleyici> ben(this);
    const bool yeniKayit = yeni();
    // The choice at the moment of saving is what is sent later, even if the flag changes while the
    // request runs.
    const bool aktif = aktif_;
    formMesaji_.reset();
    hatalar_ = {};
    Q_EMIT degisti();

    QPointer<Kapsayici> kapsayici = kapsayici_;
    QPointer<QWidget> baglam = baglam_;
    // The write functions capture copies and plain pointers, not this, so they do not read the
    // form's members when they run.
    std::function<QCoro::Task<std::optional<CariDetay>>()> yazma;
    if (yeniKayit) {
        CariYeniAkisi *akis = akis_;
        CariYeniAkisi::Gonderim gonderim = cariYeniGonderimi(*kapsayici_, govde);
        yazma = [akis, govde, gonderim] {
            return akis->yaz(govde, gonderim);
        };
    } else if (govde.empty()) {
        // Only the status changed: it goes after the account, as after a save.
        const CariDetay detay = *detay_;
        // An empty body passed the check above only because durumDegisti() was true, and for an
        // edit that needs a loaded detay_, so reading it here is valid.
        yazma = [detay] {
            return oldugaGibi(detay);
        };
    } else {
        CariIstemci *istemci = &cariIstemciProvider(*kapsayici_);
        const qint64 id = id_;
        yazma = [istemci, id, govde] {
            return formIstegi(istemci->kaydet(id, govde));
        };
    }
    QCoro::Task<std::optional<CariDetay>> gorev = gonder(std::move(yazma));
    std::optional<CariDetay> kayitli = co_await std::move(gorev);
    // Runs also when ben is null: kaydedildi is static and decides itself which steps still need
    // the form.
    if (kayitli)
        co_await kaydedildi(ben, kapsayici, baglam, *kayitli, yeniKayit, aktif);
}

// Replaces the earlier errors entirely with those of the refusal. A 409 without fields is put
// under cari_kodu with the server's text, and the form moves to that tab. Any other refusal
// without fields leaves the tab where it is.
void CariFormDenetleyici::reddiGoster(const CariHata &h) {
    CariHatalar alanlar = CariHatalar::sunucudan(h.veri());
    // A conflict without field errors is most often the account code already in use.
    if (h.kod() == 409 && alanlar.bos())
        alanlar.koy(QStringLiteral("cari_kodu"), h.message());
    hatalar_ = alanlar;
    formMesaji_ = h.message();
    if (!alanlar.bos())
        sekme_ = enKucukSekme(alanlar);
    Q_EMIT degisti();
}

// Only a stored account gives a value. The other outcomes give none, and the texts are set here or
// in the callback, so callers have nothing to report themselves.
QCoro::Task<std::optional<CariDetay>>
CariFormDenetleyici::gonder(std::function<QCoro::Task<std::optional<CariDetay>>()> yazma) {
    QPointer<CariFormDenetleyici> ben(this);
    QPointer<CariYeniAkisi> akis(akis_);
    // A refusal under the form's own fields and tabs (its aliases, a bare conflict under the
    // account code); the flow's word on the form's line.
    CariKaydi::Ayar ayar{.akis = akis_,
                         .hemenOku = false,
                         .reddet = [ben](const QString &metin, const std::optional<CariHata> &hata) {
                             if (!ben)
                                 return;
                             if (hata) {
                                 ben->reddiGoster(*hata);
                                 return;
                             }
                             ben->formMesaji_ = metin;
                             Q_EMIT ben->degisti();
                         }};
    QCoro::Task<CariKaydi::Sonuc> kayit = CariKaydi::kaydet(*durum_, std::move(yazma), std::move(ayar));
    const CariKaydi::Sonuc s = co_await std::move(kayit);
    // Stored: also when the form has gone meanwhile, the status and the lists follow.
    if (s.sonuc)
        co_return s.sonuc;
    // If nothing was sent there is no outcome to show, and the band and the form's message stay as
    // they are.
    if (!ben || s.gonderilmedi)
        co_return std::nullopt;
    if (s.belirsiz) {
        // Open: the band says it, with its ways on; the foot stays quiet.
        bantMetni_ = !s.durumHatasi.isEmpty() ? s.durumHatasi : s.bantMetni;
        Q_EMIT degisti();
        co_return std::nullopt;
    }
    if (akis && akis->asama() == YazmaAsamasi::hata) {
        // Refused: nothing was made, the next save is a new create.
        akis->sifirla();
    }
    // Neither an error nor a state text came back, so a general message is put up; otherwise the
    // save would end without a word.
    if (!s.hata && s.durumHatasi.isEmpty())
        reddiGoster(CariHata(QStringLiteral("Kaydedilemedi."), std::nullopt, ApiErrorKind::unknown));
    co_return std::nullopt;
}

// Static, with weak pointers and an account by value, because it can run after the form has been
// destroyed. Each pointer is tested again where it is used after an await.
QCoro::Task<> CariFormDenetleyici::kaydedildi(QPointer<CariFormDenetleyici> ben,
                                              QPointer<Kapsayici> kapsayici, QPointer<QWidget> baglam,
                                              CariDetay kayitli, bool yeniKayit, bool aktif) {
    if (ben) {
        // The status request and the way to the detail: the form stays busy until it is left.
        if (ben->durum_)
            ben->durum_->mesgulAyarla(true);
        ben->bantMetni_.clear();
        Q_EMIT ben->degisti();
    }
    // The status goes after the account, also when the form has gone meanwhile: the user chose
    // it together with what was saved.
    std::optional<QString> durumHatasi;
    // Compared with what the server returned, not with the loaded account. A new account stored as
    // active while the user chose inactive gives true != false and calls pasifeAl; equal flags
    // send nothing.
    if (kayitli.aktif != aktif && kapsayici) {
        try {
            if (aktif)
                co_await cariIstemciProvider(*kapsayici).durumDegistir(kayitli.id);
            else
                co_await cariIstemciProvider(*kapsayici).pasifeAl(kayitli.id);
        } catch (...) {
            // The account is already stored, so a failed status change is kept as text and the
            // rest goes on. It is shown after the toast.
            durumHatasi = cariHataMetni(std::current_exception());
        }
    }
    // The lists learn of the account even when the form has gone.
    if (kapsayici)
        cariTazele(*kapsayici);
    if (!ben || !kapsayici)
        co_return;
    // The form may still count as dirty, so the guard must let go before the route changes, or
    // leaving would ask about changes just saved.
    ben->bekci_->birak();
    dpxBildirim(baglam,
                yeniKayit ? QStringLiteral("Cari eklendi") : QStringLiteral("Değişiklikler kaydedildi"),
                {.alt = kayitli.gorunenAd()});
    if (durumHatasi) {
        // Awaited so that the route changes only after the dialog is done. Form and container may
        // go while it is open, hence the second check.
        co_await dpxHata(baglam, QStringLiteral("Kayıt kaydedildi, durum değiştirilemedi"), *durumHatasi);
        if (!ben || !kapsayici)
            co_return;
    }
    // Uses the stored account's id, since id_ is below 1 for a new one.
    ekranaGit(*kapsayici, QStringLiteral("/musteriler/detay?id=") + QString::number(kayitli.id));
}

bool CariFormDenetleyici::belirsiz() const {
    return akis_ && akis_->asama() == YazmaAsamasi::belirsiz;
}

bool CariFormDenetleyici::yoklukGoruldu() const {
    return akis_ && akis_->yoklukGoruldu();
}

// Joins two sources: the page's busy flag covers saves and resends, the flow's own state covers a
// question or a send that the page does not know of.
bool CariFormDenetleyici::bantMesgul() const {
    return kaydediliyor() || (akis_ && (akis_->sorguluyor() || akis_->asama() == YazmaAsamasi::gonderiliyor));
}

void CariFormDenetleyici::durumuSor() {
    durumuSorGorevi();
}

QCoro::Task<> CariFormDenetleyici::durumuSorGorevi() {
    if (!belirsiz() || bantMesgul())
        co_return;
    QPointer<CariFormDenetleyici> ben(this);
    // Three ways out: stored goes on as after a save, not found opens the form again, and no clear
    // answer leaves the create open with a text that says so.
    const YazmaSorgusu s = co_await akis_->durumuSor();
    if (!ben)
        co_return;
    if (s == YazmaSorgusu::tamamlandi && akis_->sonuc()) {
        co_await kaydedildi(ben, kapsayici_, baglam_, *akis_->sonuc(), true, aktif_);
        co_return;
    }
    if (s == YazmaSorgusu::yok) {
        // The band says so: the form takes edits again, and changed values go as a new account.
        bantMetni_ = kBulunamadi;
        akis_->yoklukGosterildi();
    } else if (belirsiz()) {
        // Written only while the create is still open; if it was settled in another way, the
        // band's text is not touched.
        bantMetni_ = kOgrenilemedi;
    }
    Q_EMIT degisti();
}

void CariFormDenetleyici::kaydedildiSay() {
    kaydedildiSayGorevi();
}

// Closes the open create on the user's word. No stored account comes back, so the toast takes the
// typed name and the way leads to the list instead of a detail page.
QCoro::Task<> CariFormDenetleyici::kaydedildiSayGorevi() {
    if (!belirsiz() || bantMesgul() || !kapsayici_)
        co_return;
    QPointer<CariFormDenetleyici> ben(this);
    co_await akis_->kaydedildiSay();
    if (!ben || !kapsayici_)
        co_return;
    // The user found the account: the list shows it, with what is on the server.
    bantMetni_.clear();
    cariTazele(*kapsayici_);
    bekci_->birak();
    dpxBildirim(baglam_, QStringLiteral("Cari eklendi"), {.alt = degerler_.baslik.trimmed()});
    ekranaGit(*kapsayici_, geriRota());
}

void CariFormDenetleyici::tekrarDene() {
    tekrarDeneGorevi();
}

QCoro::Task<> CariFormDenetleyici::tekrarDeneGorevi() {
    if (!belirsiz() || bantMesgul() || !durum_)
        co_return;
    QPointer<CariFormDenetleyici> ben(this);
    const bool aktif = aktif_;
    formMesaji_.reset();
    Q_EMIT degisti();
    // Copied so the lambda needs no this. tekrarDene takes no values: what the form shows now does
    // not enter the resend.
    CariYeniAkisi *akis = akis_;
    QCoro::Task<std::optional<CariDetay>> gorev = gonder([akis] { return akis->tekrarDene(); });
    std::optional<CariDetay> kayitli = co_await std::move(gorev);
    if (ben && kayitli)
        co_await kaydedildi(ben, kapsayici_, baglam_, *kayitli, true, aktif);
}

void CariFormDenetleyici::vazgec() {
    vazgecGorevi();
}

// A refusal in the guard's question leaves the form as it is. After consent the guard is released
// first, so the route change does not ask a second time.
QCoro::Task<> CariFormDenetleyici::vazgecGorevi() {
    QPointer<CariFormDenetleyici> ben(this);
    const bool tamam = co_await bekci_->ayrilabilirMi();
    if (!tamam || !ben || !kapsayici_)
        co_return;
    bekci_->birak();
    ekranaGit(*kapsayici_, geriRota());
}

} // namespace tarvix
