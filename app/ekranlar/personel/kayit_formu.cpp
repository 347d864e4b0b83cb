/*
 * Builds the entry form for a staff record, saves it, and offers it either inside a card of its
 * own or in a modal window. The values live in v_: input widgets write into it through callbacks,
 * kur() rebuilds every widget from it, and ilk_ holds the copy that kirli() compares against.
 * kaydet() reads the text inputs, validates v_, sends the write and, after a new record, empties
 * the form for the next one. Busy flag, field errors and outcome text sit in formDurumu_, which
 * belongs to the host window or to the form's card, so it has to be set before kur() runs. The
 * window function closes on a stored record, and a separate function asks for confirmation before
 * it deletes one.
 */
#include "app/ekranlar/personel/kayit_formu.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/pr_sayi.h"
#include "app/ekranlar/personel/organizasyon_ortak.h"
#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_parcalari.h"
#include "app/ekranlar/personel/personel_tarih_alani.h"
#include "app/ekranlar/personel/personel_yazmalar.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_karti.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tarih_sor.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

// A stored record as the form takes it: the row and the notice's text.
struct KayitYaniti {
    KayitSatiri kayit;
    QString mesaj;
};

using KayitKaydi = FormKaydi<KayitYaniti, PersonelHata>;

// Parameters are taken by value so that the request stays in the coroutine frame across the wait.
// The flow behind yazmalar is only pointed to and must outlive the call. yazim.mesaj is handed
// over along with the reply as the text for the notice.
QCoro::Task<KayitYaniti> kayitYaz(PersonelYazmalar *yazmalar, PrYazim yazim) {
    QCoro::Task<Json> gorev = yazmalar->yaz(yazim.yol, yazim.govde);
    const Json zarf = co_await std::move(gorev);
    co_return KayitYaniti{.kayit = KayitSatiri::json(PersonelIstemci::_oge(zarf)),
                          .mesaj = PersonelIstemci::_mesaj(zarf, yazim.mesaj)};
}

constexpr Ikon kKayitSaatSimgesi{0xf017};

// An unset time shows as "--:--", a set one in 24-hour form with leading zeros, such as "09:05".
QString saatYazisi(const std::optional<QTime> &t) {
    return t ? t->toString(QStringLiteral("HH:mm")) : QStringLiteral("--:--");
}

// Gives std::nullopt when the parent widget is already gone, the same result saatSor() treats as
// no choice made.
QCoro::Task<std::optional<QTime>> saatPenceresi(QPointer<QWidget> baglam, QTime baslangic) {
    if (!baglam)
        co_return std::nullopt;
    std::optional<QTime> t = co_await dpxSaatSor(baglam, baslangic);
    co_return t;
}

// Entry 0 is the placeholder that the form turns back into "no person". Inactive people are left
// out, except the one the record already belongs to, so editing an old record doesn't lose its
// person. With person 7 missing from the options and a blank stored name, the second entry reads
// "Personel #7".
QList<DpxSecenek<qint64>> kayitKisiSecenekleri(const PersonelSecenekleri &s, const KayitFormuVerisi &v) {
    QList<DpxSecenek<qint64>> l{{0, QStringLiteral("Personel seçin")}};
    bool var = false;
    for (const PersonelSecenegi &p : s.personeller)
        var = var || (v.personelId && p.id == *v.personelId);
    // A record's person no longer among the options still shows under the record's name.
    if (v.personelId && !var)
        l.append({*v.personelId, v.personelAd.trimmed().isEmpty()
                                     ? QStringLiteral("Personel #%1").arg(*v.personelId)
                                     : v.personelAd});
    for (const PersonelSecenegi &p : s.personeller) {
        if (!p.aktif && !(v.personelId && p.id == *v.personelId))
            continue;
        l.append({p.id, p.sicil.isEmpty() ? p.ad : p.ad + QStringLiteral(" · ") + p.sicil});
    }
    return l;
}

QList<DpxSecenek<QString>> kayitSozlukSecenekleri(const PrSozluk &s) {
    QList<DpxSecenek<QString>> l;
    for (const auto &[kod, etiket] : s)
        l.append({kod, etiket});
    return l;
}

// The fields' values, for the dirty test.
bool kayitGirdisiAyni(const KayitFormuVerisi &a, const KayitFormuVerisi &b) {
    return a.baslik == b.baslik && a.tutar == b.tutar && a.puan == b.puan && a.notlar == b.notlar &&
           a.personelId == b.personelId && a.izinTuru == b.izinTuru && a.durum == b.durum && a.bas == b.bas &&
           a.bit == b.bit && a.basSaat == b.basSaat && a.bitSaat == b.bitSaat;
}

} // namespace

KayitFormu::KayitFormu(Kapsayici &oturum, KayitTuru tur, PersonelSecenekleri secenekler,
                       std::optional<KayitSatiri> mevcut, std::optional<QDate> bas, std::optional<QDate> bit,
                       Ayar ayar, QWidget *ust)
    : QWidget(ust), oturum_(oturum), secenekler_(std::move(secenekler)), ayar_(std::move(ayar)) {
    setObjectName(QStringLiteral("kayit-formu"));
    // The kind, the options, the stored record and the suggested dates are merged into one set of
    // values. The copy in ilk_ is taken right after, so prefilled dates do not make the form
    // dirty.
    v_ = KayitFormuVerisi::doldur(tur, secenekler_, mevcut, bas, bit);
    ilk_ = v_;
    auto *d = dpxDikeyDuzen(this);
    // With a state from the host, the form draws its fields directly in itself and has no card,
    // buttons or guard of its own. Without one, it creates a card and uses the card's state. Code
    // after this must expect kart_ to be null in the first case.
    if (ayar_.durum) {
        formDurumu_ = ayar_.durum;
        alanYeri_ = this;
    } else {
        alanYeri_ = new QWidget;
        dpxDikeyDuzen(alanYeri_);
        kart_ = new DpxFormKarti(
            {.ad = QStringLiteral("kayit"),
             .govde = alanYeri_,
             .birincilEtiket = v_.duzenleme() ? QStringLiteral("Güncelle") : QStringLiteral("Kaydet"),
             .birincilSimge = kOrgTik,
             .vazgecEtiketi = ayar_.vazgecildi ? QStringLiteral("Vazgeç") : QString()},
            this);
        d->addWidget(kart_);
        formDurumu_ = &kart_->durum();
        formDurumu_->kirliIslevAyarla([this] { return kirli(); });
        QPointer<KayitFormu> ben(this);
        connect(kart_, &DpxFormKarti::kaydetIstendi, this, [ben] {
            if (ben)
                ben->kaydetDugmesinden();
        });
        connect(kart_, &DpxFormKarti::vazgecildi, this, &KayitFormu::vazgec);
        // Until its screen gives the route's guard (formKartinaBagla) the card asks with its own.
        formBekcisiKur(nullptr, kart_);
    }
    kur();
}

KayitFormu::~KayitFormu() = default;

// Takes new inputs from the screen without throwing away typing. Another id or another kind
// refills the form and clears its messages; the same pair keeps v_ and only renews the options.
// For example, record 12 replaced by a reloaded record 12 keeps the typed title, and the reloaded
// row's own values are not taken over. Two calls without a record and with the same kind also
// count as the same form.
void KayitFormu::girdiler(KayitTuru tur, PersonelSecenekleri secenekler, std::optional<KayitSatiri> mevcut) {
    const std::optional<qint64> yeniId = mevcut ? std::optional(mevcut->id) : std::nullopt;
    const bool baskasi = yeniId != v_.id || tur.anahtar != v_.tur.anahtar;
    secenekler_ = std::move(secenekler);
    if (baskasi) {
        v_ = KayitFormuVerisi::doldur(tur, secenekler_, mevcut, std::nullopt, std::nullopt);
        ilk_ = v_;
        // Cleared before kur(), because kur() carries the current field errors over to the new
        // widgets and would show the previous record's errors on this one.
        formDurumu_->sonucAyarla(std::nullopt);
        formDurumu_->alanHatalariAyarla({});
        if (kart_)
            kart_->birincilEtiketiAyarla(v_.duzenleme() ? QStringLiteral("Güncelle")
                                                        : QStringLiteral("Kaydet"));
    } else {
        // kur() below replaces the inputs and fills them from v_, so the text now in them has to
        // be read first.
        girdilerdenOku();
    }
    kur();
}

bool KayitFormu::kirli() const {
    return !kayitGirdisiAyni(v_, ilk_);
}

bool KayitFormu::kaydediyor() const {
    return formDurumu_->mesgul();
}

std::optional<QString> KayitFormu::genelHata() const {
    return formDurumu_->sonuc();
}

// Null when a window hosts the form, since the button then belongs to that window.
DpxDugme *KayitFormu::kaydetDugmesi() const {
    return kart_ ? kart_->birincilDugme() : nullptr;
}

// Finds a field by the object name kur() gave it. Gives null when the current kind does not show
// that field, so callers have to test the result.
DpxAlan *KayitFormu::alan(const QString &anahtar) const {
    return icerik_
               ? icerik_->findChild<DpxAlan *>(QStringLiteral("alan-") + anahtar, Qt::FindDirectChildrenOnly)
               : nullptr;
}

void KayitFormu::vazgec() {
    // The input left on purpose: the form as it was filled.
    v_ = ilk_;
    formDurumu_->sonucAyarla(std::nullopt);
    formDurumu_->alanHatalariAyarla({});
    kur();
    // The host is told last, when values, messages and widgets are already back to the filled
    // state.
    if (ayar_.vazgecildi)
        ayar_.vazgecildi();
}

// Reads the text inputs only; the pickers and the date fields write to v_ from their callbacks. An
// input that the kind does not show is null here, and its value in v_ stays as it was.
void KayitFormu::girdilerdenOku() {
    if (baslik_)
        v_.baslik = baslik_->metin();
    if (tutar_)
        v_.tutar = tutar_->metin();
    if (puan_)
        v_.puan = puan_->metin();
    if (not_)
        v_.notlar = not_->toPlainText();
}

// Rebuilds the whole set of inputs from v_ and the kind's flags. Anything not yet in v_ is lost,
// so callers first read the inputs or replace v_. Which fields exist is decided here alone, so a
// change to the kind needs another call.
void KayitFormu::kur() {
    // Copied before the fields are released and put back at the end, once the new fields are
    // registered, so a rebuild does not wipe the errors on display.
    const PrAlanHatalari eskiHatalar = formDurumu_->alanHatalari();
    // The old inputs go after this turn of the event loop (a click of theirs may be running now);
    // out of the form at once, so nothing finds them meanwhile.
    if (icerik_) {
        icerik_->hide();
        icerik_->setParent(nullptr);
        icerik_->deleteLater();
    }
    formDurumu_->alanlariBirak();
    // Set to null because the kind may leave some of them uncreated this time, and the other
    // methods use null as the sign that a field is absent.
    personel_ = nullptr, baslik_ = nullptr, izinTuru_ = nullptr, bas_ = nullptr, bit_ = nullptr;
    basSaat_ = nullptr, bitSaat_ = nullptr, tutar_ = nullptr, puanKaydirici_ = nullptr, puan_ = nullptr;
    durum_ = nullptr, not_ = nullptr;
    icerik_ = new QWidget(alanYeri_);
    alanYeri_->layout()->addWidget(icerik_);
    auto *d = dpxDikeyDuzen(icerik_, 10);
    QPointer<KayitFormu> ben(this);
    // Wraps an input in a labelled field under one key. The key registers the field with the form
    // state, which places errors by it, and also makes the object name that alan() searches for.
    // The parent must be icerik_, as that search covers direct children only.
    const auto blok = [&](const QString &anahtar, const QString &etiket, bool zorunlu, QWidget *girdi,
                          const QString &ipucu = {}) {
        auto *a = new DpxAlan(etiket, zorunlu, girdi, ipucu, icerik_);
        a->setObjectName(QStringLiteral("alan-") + anahtar);
        formDurumu_->alanKaydet(anahtar, a);
        d->addWidget(a);
        return a;
    };

    // A missing person selects entry 0, the placeholder. Choosing that entry again stores
    // std::nullopt rather than 0, so no id of 0 reaches v_.
    personel_ = new DpxSecici<qint64>(v_.personelId.value_or(0), kayitKisiSecenekleri(secenekler_, v_),
                                      [ben](const qint64 &id) {
                                          if (ben)
                                              ben->v_.personelId = id > 0 ? std::optional(id) : std::nullopt;
                                      });
    personel_->setObjectName(QStringLiteral("kayit-personel"));
    blok(QStringLiteral("personel_id"), QStringLiteral("Personel"), true, personel_);

    baslik_ = new DpxGirdi({.metin = v_.baslik, .ipucu = v_.tur.tekil, .degisti = [ben](const QString &m) {
                                if (ben)
                                    ben->v_.baslik = m;
                            }});
    baslik_->setObjectName(QStringLiteral("kayit-baslik"));
    blok(QStringLiteral("baslik"), QStringLiteral("Başlık"), true, baslik_);

    if (v_.tur.izinTurlu) {
        izinTuru_ = new DpxSecici<QString>(v_.izinTuru, kayitSozlukSecenekleri(secenekler_.izinTurleri),
                                           [ben](const QString &k) {
                                               if (ben)
                                                   ben->v_.izinTuru = k;
                                           });
        izinTuru_->setObjectName(QStringLiteral("kayit-izin-turu"));
        blok(QStringLiteral("izin_turu"), QStringLiteral("İzin Türü"), false, izinTuru_);
    }

    if (v_.tur.tarihli) {
        auto *basSatir = new QWidget;
        auto *bd = dpxYatayDuzen(basSatir, 8);
        bas_ = new PrTarihAlani(
            v_.bas, QStringLiteral("Tarih seçin"),
            [ben](std::optional<QDate> g) {
                if (!ben)
                    return;
                // The start goes through basAyarla() instead of a plain assignment, and both date
                // fields are then redrawn from v_, so an end date altered by that call is shown as
                // well.
                ben->v_.basAyarla(g);
                ben->tarihleriGoster();
            },
            false);
        bas_->setObjectName(QStringLiteral("kayit-baslangic"));
        bd->addWidget(bas_, 1);
        if (v_.saatli()) {
            basSaat_ =
                new DpxDugme({.etiket = saatYazisi(v_.basSaat), .simge = kKayitSaatSimgesi, .eylem = [ben] {
                                  if (ben)
                                      ben->_saatSec(true);
                              }});
            basSaat_->setObjectName(QStringLiteral("kayit-bas-saat"));
            bd->addWidget(basSaat_);
        }
        blok(QStringLiteral("baslangic"),
             v_.bitisVar() ? QStringLiteral("Başlangıç") : QStringLiteral("Tarih"), v_.tur.baslangicZorunlu,
             basSatir);
        if (v_.bitisVar()) {
            auto *bitSatir = new QWidget;
            auto *sd = dpxYatayDuzen(bitSatir, 8);
            bit_ = new PrTarihAlani(v_.bit, QStringLiteral("Başlangıçla aynı gün"),
                                    [ben](std::optional<QDate> g) {
                                        if (!ben)
                                            return;
                                        ben->v_.bit = g;
                                        // The hint under the end date comes from v_, so it is
                                        // renewed after v_.bit has been set, not before.
                                        ben->ipucuGuncelle();
                                    });
            bit_->setObjectName(QStringLiteral("kayit-bitis"));
            sd->addWidget(bit_, 1);
            if (v_.saatli()) {
                bitSaat_ = new DpxDugme(
                    {.etiket = saatYazisi(v_.bitSaat), .simge = kKayitSaatSimgesi, .eylem = [ben] {
                         if (ben)
                             ben->_saatSec(false);
                     }});
                bitSaat_->setObjectName(QStringLiteral("kayit-bit-saat"));
                sd->addWidget(bitSaat_);
            }
            blok(QStringLiteral("bitis"), QStringLiteral("Bitiş"), false, bitSatir, v_.isGunuIpucu());
        }
    }

    if (v_.tutarGoster()) {
        tutar_ = new DpxGirdi({.metin = v_.tutar,
                               .ipucu = QStringLiteral("0,00"),
                               .sayisal = true,
                               .degisti = [ben](const QString &m) {
                                   if (ben)
                                       ben->v_.tutar = m;
                               }});
        tutar_->setObjectName(QStringLiteral("kayit-tutar"));
        // Leaving the field shows the amount in its edit form ("1.250" is 1250); beside it, what
        // will be sent.
        connect(tutar_->alan(), &QLineEdit::editingFinished, this, [this] {
            // Text that cannot be read as an amount is left as typed, and validation at saving
            // works on it.
            if (const std::optional<double> t = prSayiOku(v_.tutar, kayitTutarKurali())) {
                v_.tutar = prSayiGirdisi(*t);
                tutar_->setMetin(v_.tutar);
            }
        });
        dpxSayiSatiriKoy(blok(QStringLiteral("tutar"), QStringLiteral("Tutar (₺)"), true, tutar_), tutar_,
                         kayitTutarKurali());
    }

    if (v_.tur.puanli) {
        auto *satir = new QWidget;
        auto *pd = dpxYatayDuzen(satir, 10);
        puanKaydirici_ = new QSlider(Qt::Horizontal);
        puanKaydirici_->setObjectName(QStringLiteral("kayit-puan-kaydirici"));
        puanKaydirici_->setRange(0, 100);
        // The slider needs a whole number from 0 to 100, so the score is rounded and clamped: 87.6
        // puts it at 88, and an empty or unreadable score at 0. This happens before valueChanged
        // is connected, so an empty score stays empty in v_ instead of turning into "0".
        puanKaydirici_->setValue(
            int(std::clamp(std::lround(prSayiOku(v_.puan, kayitPuanKurali()).value_or(0)), 0L, 100L)));
        puan_ = new DpxGirdi({.metin = v_.puan,
                              .ipucu = QStringLiteral("—"),
                              .sayisal = true,
                              .degisti = [ben](const QString &m) {
                                  if (!ben)
                                      return;
                                  ben->v_.puan = m;
                                  // Without the blocker the slider would answer typing by writing
                                  // its own whole number back into the field: 87.6 would become 88
                                  // under the cursor, and clearing a score of 80 would leave "0"
                                  // instead of no score.
                                  const QSignalBlocker b(ben->puanKaydirici_);
                                  ben->puanKaydirici_->setValue(int(std::clamp(
                                      std::lround(prSayiOku(m, kayitPuanKurali()).value_or(0)), 0L, 100L)));
                              }});
        puan_->setObjectName(QStringLiteral("kayit-puan"));
        puan_->setFixedWidth(72);
        // Moving the slider is the other direction: the whole number replaces whatever was typed,
        // decimals included.
        connect(puanKaydirici_, &QSlider::valueChanged, this, [this](int x) {
            v_.puan = QString::number(x);
            puan_->setMetin(v_.puan);
        });
        pd->addWidget(puanKaydirici_, 1);
        pd->addWidget(puan_);
        blok(QStringLiteral("puan"), QStringLiteral("Puan (0-100)"), false, satir);
    }

    if (v_.durumSecimi()) {
        durum_ = new DpxSecici<QString>(v_.durum, kayitSozlukSecenekleri(v_.tur.yeniKayitDurumlari()),
                                        [ben](const QString &k) {
                                            // An empty code is ignored, so v_.durum keeps its last
                                            // status.
                                            if (ben && !k.isEmpty())
                                                ben->v_.durum = k;
                                        });
        durum_->setObjectName(QStringLiteral("kayit-durum"));
        blok(QStringLiteral("durum"), QStringLiteral("Durum"), false, durum_);
    }

    not_ = new QPlainTextEdit(v_.notlar);
    not_->setObjectName(QStringLiteral("kayit-not"));
    not_->setPlaceholderText(QStringLiteral("İsteğe bağlı açıklama"));
    // Tab moves on to the next input instead of putting a tab character into the note.
    not_->setTabChangesFocus(true);
    // The note's height follows the font, between two and four lines plus 14 pixels. A line
    // spacing of 16 gives 46 to 78 pixels.
    const int satir = not_->fontMetrics().lineSpacing();
    not_->setMinimumHeight(satir * 2 + 14);
    not_->setMaximumHeight(satir * 4 + 14);
    connect(not_, &QPlainTextEdit::textChanged, this, [this] { v_.notlar = not_->toPlainText(); });
    blok(QStringLiteral("notlar"), QStringLiteral("Not"), false, not_);

    formDurumu_->alanHatalariAyarla(eskiHatalar);
}

void KayitFormu::tarihleriGoster() {
    if (bas_)
        bas_->setDeger(v_.bas);
    if (bit_)
        bit_->setDeger(v_.bit);
    ipucuGuncelle();
}

// Does nothing for kinds without an end date, as alan() then finds no field.
void KayitFormu::ipucuGuncelle() {
    if (DpxAlan *a = alan(QStringLiteral("bitis")))
        a->setIpucu(v_.isGunuIpucu());
}

QString KayitFormu::_saatMetni(bool baslangic) const {
    return saatYazisi(baslangic ? v_.basSaat : v_.bitSaat);
}

void KayitFormu::_saatSec(bool baslangic) {
    // The returned task is dropped on purpose of a plain callback: a QCoro task starts at once and
    // runs on without its handle.
    saatSor(baslangic);
}

// Asks for one of the two times, starting from the current value or from 09:00 when none is set. A
// cancelled question leaves the time unchanged.
QCoro::Task<> KayitFormu::saatSor(bool baslangic) {
    QPointer<KayitFormu> ben(this);
    const QTime simdi = (baslangic ? v_.basSaat : v_.bitSaat).value_or(QTime(9, 0));
    // The function is copied into the coroutine frame, so it stays alive while its question is
    // open even if the form is destroyed meanwhile.
    std::function<QCoro::Task<std::optional<QTime>>(QTime)> soru = saatSoru_;
    QPointer<QWidget> baglam(this);
    QCoro::Task<std::optional<QTime>> gorev = soru ? soru(simdi) : saatPenceresi(baglam, simdi);
    const std::optional<QTime> t = co_await std::move(gorev);
    // The form may have been deleted during the wait, so ben is tested before any member is
    // touched.
    if (!ben || !t)
        co_return;
    (baslangic ? v_.basSaat : v_.bitSaat) = *t;
    // The button is looked up only now, since a rebuild during the question replaces it, or leaves
    // it null if the kind no longer has times.
    if (DpxDugme *d = baslangic ? basSaat_ : bitSaat_)
        d->setEtiket(saatYazisi(*t));
}

QCoro::Task<> KayitFormu::kaydetDugmesinden() {
    QCoro::Task<std::optional<KayitSatiri>> gorev = kaydet();
    co_await std::move(gorev);
}

// Returns the stored record, or std::nullopt when nothing was stored as far as the form knows: a
// save already running, invalid input, a refusal, an open outcome, or a form closed during the
// wait. Callers must not read std::nullopt as proof that the server has no such record.
QCoro::Task<std::optional<KayitSatiri>> KayitFormu::kaydet() {
    // A second press during a running save ends here, before it can touch the messages or send
    // anything.
    if (formDurumu_->mesgul())
        co_return std::nullopt;
    girdilerdenOku();
    // Invalid input stops before any request. The old outcome line is cleared too, so the field
    // errors do not stand beside the text of an earlier attempt.
    if (const PrAlanHatalari h = v_.dogrula(); !h.isEmpty()) {
        formDurumu_->alanHatalariAyarla(h);
        formDurumu_->sonucAyarla(std::nullopt);
        co_return std::nullopt;
    }
    QPointer<KayitFormu> ben(this);
    formDurumu_->alanHatalariAyarla({});
    formDurumu_->sonucAyarla(std::nullopt);
    Kapsayici *oturum = &oturum_;
    PersonelYazmalar *yazmalar = &personelYazmalarProvider(oturum_);
    // The request is fixed before the wait, so typing during the save does not change what is
    // sent.
    const PrYazim yazim = PersonelIstemci::kayitYazimi(v_.id, v_.govde());
    // The callbacks hold the write flow, the session and the state rather than the form, so they
    // can finish after the form is gone. Flow and session are plain pointers and must outlive the
    // write; the state is tested through its QPointer.
    KayitKaydi::Yazma yazma = [yazmalar, yazim] {
        return formIstegi(kayitYaz(yazmalar, yazim));
    };
    // A refusal: its field errors under their fields and its text on the outcome line; an open
    // outcome says that the list shows whether it was stored (the same input goes again under
    // the same id).
    // The host's state: the window's or the card's; the window's outlives no form it holds.
    const QPointer<DpxFormDurumu> durum(formDurumu_);
    KayitKaydi::Ayar ayar{
        .reddet = [durum, oturum](const QString &, const std::optional<PersonelHata> &hata) {
            if (!durum || !hata)
                return;
            durum->alanHatalariAyarla(hata->hatalar());
            QString metin = hata->message();
            if (hata->belirsiz()) {
                metin += u' ' + PersonelHata::kListeyiYenile;
                prTazele(*oturum);
            }
            durum->sonucAyarla(metin);
        }};
    QCoro::Task<KayitKaydi::Sonuc> gorev =
        KayitKaydi::kaydet(*formDurumu_, std::move(yazma), std::move(ayar));
    const KayitKaydi::Sonuc s = co_await std::move(gorev);
    // A form closed meanwhile is told nothing.
    if (!ben || !durum || !s.sonuc)
        co_return std::nullopt;
    // Copied out first, because the steps below empty the form while the host still needs the
    // stored row.
    const KayitSatiri kayit = s.sonuc->kayit;
    dpxBildirim(this, s.sonuc->mesaj);
    prTazele(*oturum);
    // After a new record the form is made ready for the next one. Taking ilk_ from the emptied
    // values makes it unmodified again, and kur() shows them. An edited record keeps its values on
    // screen.
    if (!v_.duzenleme()) {
        v_.sonrakiIcinBosalt();
        ilk_ = v_;
        kur();
    }
    if (ayar_.kaydedildi)
        ayar_.kaydedildi(kayit);
    co_return kayit;
}

QCoro::Task<bool> kayitFormuPenceresi(QWidget *baglam, Kapsayici &oturum, PersonelSecenekleri secenekler,
                                      KayitTuru tur, std::optional<QDate> baslangic,
                                      std::optional<QDate> bitis, std::optional<KayitSatiri> mevcut) {
    // Read before mevcut is moved into the form below; afterwards the optional could no longer be
    // relied on for this.
    const bool duzenleme = mevcut.has_value();
    const QString baslik =
        duzenleme ? tur.tekil + QStringLiteral(" Düzenle") : QStringLiteral("Yeni ") + tur.tekil;
    auto *govde = new QWidget;
    auto *pencere = new DpxFormPenceresi(
        {.baslik = baslik,
         .govde = govde,
         .enFazlaGenislik = 480,
         .birincilEtiket = duzenleme ? QStringLiteral("Güncelle") : QStringLiteral("Kaydet")});
    pencere->setObjectName(QStringLiteral("kayit-penceresi"));
    // The form stands in the window's body and keeps its state in the window's.
    auto *form = new KayitFormu(oturum, tur, std::move(secenekler), std::move(mevcut), baslangic, bitis,
                                {.durum = &pencere->durum()}, govde);
    dpxDikeyDuzen(govde)->addWidget(form);
    pencere->kirliIslevAyarla([form] { return form->kirli(); });
    QPointer<DpxFormPenceresi> p(pencere);
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, form, [form, p] {
        QCoro::Task<std::optional<KayitSatiri>> g = form->kaydet();
        // The form is the context object, so the result is dropped if it has been destroyed. Only
        // a stored record closes the window; std::nullopt keeps it open with its errors and input.
        QCoro::connect(std::move(g), form, [p](const std::optional<KayitSatiri> &k) {
            if (k && p)
                p->bitir(true);
        });
    });
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    // A window closed without a result gives an empty QVariant, which reads as false.
    co_return sonuc.toBool();
}

// The row and the kind are taken by value because they are used after the question is answered,
// when the caller's list may have been reloaded.
QCoro::Task<bool> kayitSilOnayi(QWidget *baglam, Kapsayici &oturum, KayitSatiri kayit, KayitTuru tur) {
    QPointer<QWidget> b(baglam);
    const QString baslik = tur.tekil + QStringLiteral(" silinsin mi?");
    const QString evet = QStringLiteral("Evet, sil");
    DpxOnayAyari ayar{
        .metin = kayit.personelAd + QStringLiteral(" · ") + kayit.baslik,
        .maddeler = {QStringLiteral("Kayıt listeden kalkar; silme işlemi iz kaydına yazılır."),
                     QStringLiteral("Onaylanmış ya da ödenmiş kayıt silinemez; önce iptal edin.")},
        .tehlike = true};
    const bool onay = co_await dpxOnay(baglam, baslik, evet, std::move(ayar));
    // Declining gives false, and so does a parent widget that vanished while the question was
    // open; in both cases no delete request is sent.
    if (!onay || !b)
        co_return false;
    const PrYazim yazim = PersonelIstemci::kayitSilmesi(kayit.id);
    const bool sonuc = co_await prYazimla(b, oturum, yazim);
    co_return sonuc;
}

} // namespace tarvix
