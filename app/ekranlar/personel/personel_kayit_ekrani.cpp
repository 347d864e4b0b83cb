/*
 * Draws the screen of one staff record type as a filtered list, as a month calendar (leave and
 * work) or as a status card while there is no page, with a form beside the list when the window is
 * wide enough. The list controller holds the query and the last page; its signal, like those of
 * the options and the session rights, leads to ciz, which redraws from that shared state. Chips,
 * person picker, date range and search do not touch the table: they change the controller's query,
 * and the new page comes back through ciz. Row buttons carry an action id, which eylemCalistir
 * looks up among the actions stored at the last row build before eylem opens the matching window.
 * Several parts keep a key of what they last drew and are rebuilt only when it differs, so a new
 * input to such a part must also enter its key.
 */
#include "app/ekranlar/personel/personel_kayit_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/ortak/pr_sayi.h"
#include "app/ekranlar/personel/durum_penceresi.h"
#include "app/ekranlar/personel/kayit_formu.h"
#include "app/ekranlar/personel/kayit_takvimi.h"
#include "app/ekranlar/personel/organizasyon_ortak.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_hata_metni.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_ortak.h"
#include "app/ekranlar/personel/personel_oturum_izinleri.h"
#include "app/ekranlar/personel/personel_paneli_verisi.h"
#include "app/ekranlar/personel/personel_parcalari.h"
#include "app/ekranlar/personel/personel_rotalari.h"
#include "app/ekranlar/personel/personel_yazmalar.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_olcusu.h"
#include "app/kit/dpx_tarih_araligi.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Shown on a change that needs an account, ahead of the cross or tick the target would otherwise
// give.
constexpr Ikon kBanknot{0xf0d6};

// The record's own label wins; a blank one, spaces included, falls back to the type's label for
// the status.
QString durumEtiketi(const KayitSatiri &k, const KayitTuru &t) {
    return k.durumEtiket.trimmed().isEmpty() ? t.durumEtiketi(k.durum) : k.durumEtiket;
}

QString kisiEtiketi(const PersonelSecenegi &p) {
    return p.sicil.isEmpty() ? p.ad : p.ad + QStringLiteral(" · ") + p.sicil;
}

} // namespace

KayitListeDenetleyici::KayitListeDenetleyici(Kapsayici &oturum, PrKayitSorgusu sorgu, QObject *ust)
    : SayfaliListe(kayitListesiProvider(oturum), std::move(sorgu), ust) {
    aramaBeklemesiAyarla(kAramaBeklemesi);
}

// Builds a row's actions in display order: the status changes, then edit, then delete or its lock.
// The ids join a kind, the record id and, for a change, the target, as in "gecis-7-x" for record 7
// and target x; satirlariKur stores them and eylemCalistir finds the action by them.
QList<KayitEylemi> kayitSatirEylemleri(const KayitSatiri &k, const KayitTuru &t,
                                       const PersonelIzinleri &izin) {
    QList<KayitEylemi> l;
    for (const KayitGecisi &g : gecisDugmeleri(t, k.durum, izin, k.kendiGecisleri)) {
        // A target that counts as a refusal loses the primary look and takes the cross, unless the
        // change needs an account, where the banknote icon comes first.
        const bool olumsuz = panelRetHedefi(g.hedef);
        l << KayitEylemi{.tur = KayitEylemi::Tur::gecis,
                         .kimlik = QStringLiteral("gecis-%1-%2").arg(k.id).arg(g.hedef),
                         .etiket = g.etiket,
                         .simge = g.hesapGerekir ? kBanknot
                                  : olumsuz      ? kOrgCarpi
                                                 : kOrgTik,
                         .birincil = !olumsuz,
                         .ipucu = g.etiket,
                         .gecis = g};
    }
    if (k.duzenlenebilir(t, izin))
        l << KayitEylemi{.tur = KayitEylemi::Tur::duzenle,
                         .kimlik = QStringLiteral("duzenle-%1").arg(k.id),
                         .simge = kOrgKalem,
                         .ipucu = QStringLiteral("Düzenle")};
    // Without the delete right the row gets neither button nor lock. With it, a record that may
    // not be deleted shows a lock whose tooltip names the status; lock and delete share the id
    // form "sil-…", so the kind, not the id, tells them apart.
    if (izin.sil) {
        if (k.silinebilir(t))
            l << KayitEylemi{.tur = KayitEylemi::Tur::sil,
                             .kimlik = QStringLiteral("sil-%1").arg(k.id),
                             .simge = kOrgCop,
                             .ipucu = QStringLiteral("Sil")};
        else
            l << KayitEylemi{.tur = KayitEylemi::Tur::kilit,
                             .kimlik = QStringLiteral("sil-%1").arg(k.id),
                             .simge = kOrgKilit,
                             .ipucu =
                                 durumEtiketi(k, t) + QStringLiteral(" kayıt silinemez; önce iptal edin.")};
    }
    return l;
}

// The column order is a contract with satirlariKur, which adds its cells under the same type
// conditions, and with the total row, which works out the amount's index. A leave type without
// amounts or points has six columns: person, record, date, days, status and buttons. Measured
// widths, when given, let dpxPayVerenSutunlar share out the room.
QList<DpxSutun> kayitSutunlari(const KayitTuru &t, const QList<qreal> &olculen) {
    const bool izin = t.anahtar == u"leave";
    QList<DpxSutun> s{
        DpxSutun::esnek(QStringLiteral("Personel"), 22),
        DpxSutun::esnek(
            t.anahtar == u"performance" ? QStringLiteral("Değerlendirme") : QStringLiteral("Kayıt"), 26),
        DpxSutun::sabit(t.anahtar == u"advance" ? QStringLiteral("Talep Tarihi") : QStringLiteral("Tarih"),
                        izin ? 170 : 132)};
    if (izin)
        s << DpxSutun::sabit(QStringLiteral("Gün"), 60, true);
    if (t.anahtar == u"work")
        s << DpxSutun::sabit(QStringLiteral("Süre"), 80, true);
    if (t.tutarli)
        s << DpxSutun::sabit(QStringLiteral("Tutar"), 120, true);
    if (t.puanli)
        s << DpxSutun::sabit(QStringLiteral("Puan"), 74);
    // The last column has no title and holds the row's buttons.
    s << DpxSutun::sabit(QStringLiteral("Durum"), 112) << DpxSutun::sabit(QString(), 270, true);
    return dpxPayVerenSutunlar(std::move(s), olculen);
}

// Picks the date that matters for the type: an advance shows its creation and falls back to the
// start, a performance record does the reverse, leave shows its range, and the rest show start or
// creation with the time.
QString kayitTarihMetni(const KayitSatiri &k, const KayitTuru &t) {
    if (t.anahtar == u"advance")
        return prTarih(k.olusturma.isEmpty() ? k.baslangic : k.olusturma);
    if (t.anahtar == u"leave") {
        const QString b = prTarih(k.baslangic);
        const QString s = k.bitis.isEmpty() ? QString() : prTarih(k.bitis);
        // The printed texts are compared, not the raw values, so a one-day leave whose start and
        // end print alike shows one date. An end that is empty or prints as a dash is left out
        // too.
        return s.isEmpty() || s == b || s == u"—" ? b : b + QStringLiteral(" – ") + s;
    }
    if (t.anahtar == u"performance")
        return prTarih(k.baslangic.isEmpty() ? k.olusturma : k.baslangic);
    return prTarihSaat(k.tarih());
}

// Tells an empty type from a filter without matches. A search of spaces alone does not count as a
// filter, and neither does the page number.
QString kayitBosMetni(const PrKayitSorgusu &s, const KayitTuru &t) {
    const bool suzgecli = !s.durum.isEmpty() || !s.q.trimmed().isEmpty() || s.personelId > 0 ||
                          !s.bas.isEmpty() || !s.bit.isEmpty();
    return suzgecli ? QStringLiteral("Bu süzgeçle eşleşen kayıt yok.")
                    : QStringLiteral("Henüz ") + t.tekil.toLower() + QStringLiteral(" kaydı yok.");
}

// The server's total comes first, even on a page marked as hidden. Without it the page's own rows
// are added up, so the sum covers just that page; an empty page gives 0.
std::optional<double> kayitTutarToplami(const KayitListesi &s) {
    if (s.tutarToplami)
        return s.tutarToplami;
    if (s.tutarGizli)
        return std::nullopt;
    double t = 0;
    for (const KayitSatiri &k : s.items) {
        // One hidden amount voids the whole sum: 100 and a hidden row give no total rather than a
        // misleading 100. A row that is not hidden but has no amount counts as 0.
        if (k.tutarGizli)
            return std::nullopt;
        t += k.tutar.value_or(0);
    }
    return t;
}

// Sets up the four places of the body (status, form, list, calendar) side by side; ciz decides
// which of them show. The query is copied into the controller, so its type key can still be read
// below.
PersonelKayitEkrani::PersonelKayitEkrani(Kapsayici &oturum, PrKayitSorgusu sorgu, QWidget *ust)
    : PersonelIskelet(oturum, kayitTuruYolu(sorgu.tur), {}, ust), oturum_(oturum),
      liste_(new KayitListeDenetleyici(oturum, sorgu, this)),
      secenek_(personelSecenekProvider(oturum).izle(0)), govde_(new QWidget(this)),
      durumYeri_(new QWidget(govde_)), formYeri_(new QWidget(govde_)), listeSutunu_(new QWidget(govde_)),
      takvimYeri_(new QWidget(govde_)),
      kart_(new DpxListeKarti({}, kDpxDarPencereTabloGenisligi, listeSutunu_)),
      bekci_(new FormBekcisi(&oturum, this, this)) {
    setObjectName(QStringLiteral("kayit-") + sorgu.tur);
    // Must come before the columns, which depend on the type. Until the options have loaded, this
    // reads a default options object; the options signal below sets the type again.
    tur_ = secenekler().tur(sorgu.tur);
    kart_->tablo()->sutunlariAyarla(kayitSutunlari(tur_));
    const QDate b = QDate::currentDate();
    // ay_ is kept as the first day of its month, here as in bugunAyarla and ayAyarla.
    ay_ = QDate(b.year(), b.month(), 1);
    auto *d = dpxYatayDuzen(govde_, 14);
    new QVBoxLayout(durumYeri_);
    durumYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    d->addWidget(durumYeri_, 1);
    new QVBoxLayout(formYeri_);
    formYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    formYeri_->setFixedWidth(kFormGenisligi);
    d->addWidget(formYeri_, 0, Qt::AlignTop);
    auto *ls = dpxDikeyDuzen(listeSutunu_);
    ls->addWidget(kart_);
    ls->addStretch(1);
    d->addWidget(listeSutunu_, 1);
    new QVBoxLayout(takvimYeri_);
    takvimYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    d->addWidget(takvimYeri_, 1);
    ustuneEkle(govde_);
    kart_->setObjectName(QStringLiteral("kayit-listesi"));
    // A form counts as dirty only while it is on screen; text in a form hidden by a narrow window
    // or the calendar view does not raise the leave question.
    bekci_->kirliIslevAyarla([this] { return form_ && form_->isVisible() && form_->kirli(); });

    connect(liste_, &SayfaliListeTemeli::degisti, this, &PersonelKayitEkrani::ciz);
    // New options can redefine the type, so it is read again by its key, and an inline form
    // already made is handed the new type and options instead of being replaced.
    connect(&secenek_.sinyal(), &SaglayiciSinyali::degisti, this, [this] {
        tur_ = secenekler().tur(tur_.anahtar);
        // Emptied so that ciz goes through suzgecleriKur although the query is the same; otherwise
        // a person picker built before the options came would keep its short list.
        suzgecSorgusu_.reset();
        if (form_)
            form_->girdiler(tur_, secenekler(), std::nullopt);
        ciz();
    });
    connect(&personelOturumIzinleriProvider(oturum), &PersonelOturumIzinleri::degisti, this,
            &PersonelKayitEkrani::ciz);
    // Draws the current state at once, without waiting for a signal; with no page yet this shows
    // the status card.
    ciz();
}

PersonelKayitEkrani::~PersonelKayitEkrani() = default;

// Null until formuYerlestir first finds the conditions for the form met; from then on the same
// form is shown or hidden.
KayitFormu *PersonelKayitEkrani::satirIciForm() const {
    return form_;
}

// Set by ciz in the calendar view and null again after ayAyarla or a return to the list, until the
// next calendar draw, so callers should not keep the pointer.
KayitTakvimi *PersonelKayitEkrani::takvim() const {
    return takvim_;
}

// Null while the header offers no such button: no page yet, no right to create, or the inline form
// taking its place.
DpxDugme *PersonelKayitEkrani::yeniDugmesi() const {
    return yeni_;
}

// Returns a copy, and a default object while nothing is loaded. Where loaded and not loaded must
// differ, as in satirIciGoster, the provider's state is asked directly.
PersonelSecenekleri PersonelKayitEkrani::secenekler() const {
    return secenek_.durum().deger.value_or(PersonelSecenekleri{});
}

// Worked out anew at each call from the last page's rights, the options and the session rights, so
// a change in one of them takes effect at the next draw without a cached copy to clear.
PersonelIzinleri PersonelKayitEkrani::izinler() const {
    const std::optional<KayitListesi> &s = liste_->sonSayfa();
    return prIzinler(s ? s->izinler : std::nullopt, secenek_.durum().deger,
                     personelOturumIzinleriProvider(oturum_).deger());
}

// The function is called right here to move ay_ to its month, so it must not be empty. It is kept
// for calendars made later and for the span of the range question.
void PersonelKayitEkrani::bugunAyarla(std::function<QDate()> bugun) {
    bugun_ = std::move(bugun);
    const QDate b = bugun_();
    ay_ = QDate(b.year(), b.month(), 1);
    if (takvim_)
        takvim_->bugunAyarla(bugun_);
}

void PersonelKayitEkrani::_filtrele(const PrKayitSorgusu &sorgu) {
    liste_->filtrele(sorgu);
}

void PersonelKayitEkrani::gorunumAyarla(const QString &gorunum) {
    if (gorunum_ == gorunum)
        return;
    gorunum_ = gorunum;
    // The header marks the current view as primary, so its key is cleared to have the buttons made
    // again by the ciz below.
    baslikDurumu_.clear();
    ciz();
}

// Accepts any day of the month and keeps its first: 17 May becomes 1 May. The calendar takes its
// month when it is constructed, so the old one is dropped and ciz makes another.
void PersonelKayitEkrani::ayAyarla(const QDate &ay) {
    ay_ = QDate(ay.year(), ay.month(), 1);
    if (takvim_) {
        // The call can come from this calendar's own month callback, so it must outlive the
        // current call; an immediate delete would destroy the object whose code is still running.
        takvim_->deleteLater();
        takvim_ = nullptr;
    }
    ciz();
}

void PersonelKayitEkrani::_aralikSec() {
    aralikSor();
}

// Asks for a date range and filters the list by it. The window can stay open for long, so after
// the wait the screen's existence is checked before a member is touched.
QCoro::Task<> PersonelKayitEkrani::aralikSor() {
    QPointer<PersonelKayitEkrani> ben(this);
    const QDate bugun = bugun_ ? bugun_() : QDate::currentDate();
    // Whole calendar years, five back and two ahead: with today in 2025 the choice runs from 1
    // January 2020 to 31 December 2027.
    const QDate ilk(bugun.year() - 5, 1, 1), son(bugun.year() + 2, 12, 31);
    const PrKayitSorgusu &s = liste_->sorgu();
    QDate bas = QDate::fromString(s.bas, Qt::ISODate), bit = QDate::fromString(s.bit, Qt::ISODate);
    // The question starts with both dates or with none; a range that is open or unreadable on one
    // side is not preselected by half.
    if (!bas.isValid() || !bit.isValid())
        bas = bit = QDate();
    std::optional<std::pair<QDate, QDate>> secim;
    // When set, this function answers in place of the window and gets the same starting dates.
    if (aralikSoru_) {
        secim = co_await aralikSoru_(bas, bit);
    } else {
        const QString baslik = QStringLiteral("Tarih aralığı");
        secim = co_await dpxTarihAraligiSor(this, baslik, ilk, son, bas, bit);
    }
    // Cancelling leaves the present filter as it was.
    if (!ben || !secim)
        co_return;
    // The query is read again here and not taken from before the wait, so a chip or person chosen
    // in the meantime is not undone by the new dates.
    liste_->filtrele(liste_->sorgu().kopya({.bas = prGun(secim->first), .bit = prGun(secim->second)}));
}

void PersonelKayitEkrani::_yeni(std::optional<QDate> bas, std::optional<QDate> bit) {
    pencereAc(bas, bit, std::nullopt);
}

// Opens the form window for a new record, or for the given one when mevcut is set. Callers drop
// the returned task, yet the coroutine runs on to its end; nothing after the wait uses the screen,
// so no guard is needed.
QCoro::Task<> PersonelKayitEkrani::pencereAc(std::optional<QDate> bas, std::optional<QDate> bit,
                                             std::optional<KayitSatiri> mevcut) {
    QCoro::Task<bool> p = kayitFormuPenceresi(this, oturum_, secenekler(), tur_, bas, bit, std::move(mevcut));
    co_await std::move(p);
}

void PersonelKayitEkrani::eylem(const KayitSatiri &kayit, const KayitEylemi &e) {
    switch (e.tur) {
    case KayitEylemi::Tur::gecis: {
        QCoro::Task<bool> p = durumPenceresi(this, oturum_, e.gecis, kayit, tur_);
        // The answer is not used here. With this screen as the context, the callback is dropped if
        // the screen goes before the window closes.
        QCoro::connect(std::move(p), this, [](bool) {});
        break;
    }
    case KayitEylemi::Tur::duzenle:
        pencereAc(std::nullopt, std::nullopt, kayit);
        break;
    case KayitEylemi::Tur::sil: {
        QCoro::Task<bool> p = kayitSilOnayi(this, oturum_, kayit, tur_);
        QCoro::connect(std::move(p), this, [](bool) {});
        break;
    }
    // The lock is there for its tooltip; eylemCalistir already passes over it, and this case does
    // nothing as well.
    case KayitEylemi::Tur::kilit:
        break;
    }
}

// Runs the action of that id among the rows drawn last. It returns false for an unknown id, for
// the id of a row no longer in the list, and for a lock.
bool PersonelKayitEkrani::eylemCalistir(const QString &kimlik) {
    for (const auto &[kayit, eylemler] : std::as_const(satirEylemleri_))
        for (const KayitEylemi &e : eylemler)
            if (e.kimlik == kimlik && e.tur != KayitEylemi::Tur::kilit) {
                // Copies, because the action may lead to a redraw, and satirlariKur clears the
                // list these references point into.
                const KayitSatiri k = kayit;
                const KayitEylemi x = e;
                eylem(k, x);
                return true;
            }
    return false;
}

// Crossing the width limit swaps the inline form and the header's new button. The header is
// rebuilt only when the form's visibility really changed, not on each pixel of a drag.
void PersonelKayitEkrani::resizeEvent(QResizeEvent *olay) {
    PersonelIskelet::resizeEvent(olay);
    const bool once = formYeri_->isVisible();
    formuYerlestir();
    if (once != formYeri_->isVisible()) {
        baslikDurumu_.clear();
        basligiKur();
    }
}

// The one test for the inline form, used both to place it and to leave out the new button, so the
// two cannot show together. A width equal to the limit is enough, and the options must have loaded
// because the form is built from them.
bool PersonelKayitEkrani::satirIciGoster() const {
    return liste_->sonSayfa() && izinler().olustur && gorunum_ == u"liste" && width() >= kSatirIciEsigi &&
           secenek_.durum().deger.has_value();
}

// Makes the form the first time it may show and afterwards only toggles its place, so typed input
// survives a spell in a narrow window or in the calendar.
void PersonelKayitEkrani::formuYerlestir() {
    const bool goster = satirIciGoster();
    if (goster && !form_) {
        auto *form =
            new KayitFormu(oturum_, tur_, secenekler(), std::nullopt, std::nullopt, std::nullopt, {});
        form->setObjectName(QStringLiteral("satir-ici-kayit-formu"));
        // Esc in the card asks the screen's own leave question before typed input goes.
        formKartinaBagla(bekci_, form->kart());
        // Made without a parent; the layouts take over ownership as widgets are added, the form
        // going to this one and the card to formYeri_.
        auto *ic = new QWidget;
        auto *id = dpxDikeyDuzen(ic, -1, {16, 4, 16, 16});
        id->addWidget(form);
        auto *kart =
            new DpxKart(prKartBasligi(kOrgArti, P::mavi600, QStringLiteral("Yeni ") + tur_.tekil), ic);
        formYeri_->layout()->addWidget(kart);
        form_ = form;
    }
    formYeri_->setVisible(goster);
}

// Rebuilds the header's buttons when their key changes. A leave page in list view with the inline
// form gives "1|1|0|liste"; narrowing the window until the form goes gives "1|1|1|liste", and the
// new button appears.
void PersonelKayitEkrani::basligiKur() {
    const bool sayfaVar = liste_->sonSayfa().has_value();
    const bool takvimli = tur_.anahtar == u"leave" || tur_.anahtar == u"work";
    const bool yeniVar = sayfaVar && izinler().olustur && !satirIciGoster();
    const QString durum =
        QStringLiteral("%1|%2|%3|%4").arg(sayfaVar).arg(takvimli).arg(yeniVar).arg(gorunum_);
    // ciz comes here on each signal; returning keeps the present buttons instead of replacing them
    // under the pointer.
    if (durum == baslikDurumu_)
        return;
    baslikDurumu_ = durum;
    QList<QWidget *> eylemler;
    // The buttons' closures hold this guarded pointer, so a click that arrives after the screen is
    // gone does nothing.
    QPointer<PersonelKayitEkrani> ben(this);
    if (sayfaVar && takvimli) {
        auto *anahtar = new QWidget;
        auto *ad = dpxYatayDuzen(anahtar, 4);
        for (const auto &[etiket, deger] : {std::pair{"Liste", "liste"}, std::pair{"Takvim", "takvim"}}) {
            const QString g = QString::fromUtf8(deger);
            auto *d = new DpxDugme({.etiket = QString::fromUtf8(etiket),
                                    .simge = g == u"liste" ? Ikon{0xf03a} : Ikon{0xf073},
                                    .birincil = gorunum_ == g,
                                    .eylem = [ben, g] {
                                        if (ben)
                                            ben->gorunumAyarla(g);
                                    }});
            d->setObjectName(QStringLiteral("gorunum-") + g);
            ad->addWidget(d);
        }
        eylemler << anahtar;
    }
    // The old button goes with the header actions being replaced, so the pointer is cleared before
    // deciding whether a new one is made.
    yeni_ = nullptr;
    if (yeniVar) {
        yeni_ = new DpxDugme({.etiket = QStringLiteral("Yeni ") + tur_.tekil,
                              .simge = kOrgArti,
                              .birincil = true,
                              .eylem = [ben] {
                                  if (ben)
                                      ben->_yeni();
                              }});
        yeni_->setObjectName(QStringLiteral("yeni-kayit"));
        eylemler << yeni_;
    }
    eylemleriAyarla(eylemler);
}

// The container is made once and put at the card's top; its two strips are then renewed
// separately, each by its own check.
void PersonelKayitEkrani::suzgecleriKur() {
    if (!suzgecler_) {
        suzgecler_ = new QWidget;
        dpxDikeyDuzen(suzgecler_, 8);
        kart_->ustKoy(suzgecler_);
    }
    hapSatiriKur();
    suzgecSatiriKur();
}

void PersonelKayitEkrani::hapSatiriKur() {
    const PrKayitSorgusu &s = liste_->sorgu();
    const std::optional<KayitListesi> &sayfa = liste_->sonSayfa();
    KayitListeDenetleyici *l = liste_;
    QPointer<KayitListeDenetleyici> bekci(l);
    const bool sayacli = sayfa && !sayfa->sayaclar.isEmpty();
    // Slot 0 belongs to "Tümü", the others follow the order of the type's statuses, and the loop
    // that makes the chips reads them in that same order.
    QList<std::optional<qint64>> sayilar{sayacli ? std::optional(sayfa->tumSayac()) : std::nullopt};
    for (const auto &[kod, etiket] : tur_.durumlar) {
        std::optional<qint64> sayi;
        if (sayacli) {
            // With counters on the page, a status missing from them counts as 0; without counters
            // there is no number at all. For statuses a and b and counters {a: 3}, the slots after
            // the first are 3 and 0.
            sayi = 0;
            for (const auto &[k, n] : sayfa->sayaclar)
                if (k == kod)
                    sayi = n;
        }
        sayilar << sayi;
    }
    // The same chips with the same counts: only the selection moves, in place (made again, the
    // chips cost a frame and a relayout of the card's head).
    if (hapSatiri_ && sayilar == hapSayilari_) {
        // An empty status stands for "Tümü", so with no status filter it is that chip which
        // matches here.
        for (const auto &[hap, d] : haplar_)
            if (hap)
                hap->seciliAyarla(s.durum == d);
        return;
    }
    hapSayilari_ = sayilar;
    haplar_.clear();
    QList<QWidget *> haplar;
    auto *tumu = new PrHap({.etiket = QStringLiteral("Tümü"),
                            .sayi = sayilar.constFirst(),
                            .secili = s.durum.isEmpty(),
                            .eylem = [bekci, l] {
                                if (bekci)
                                    l->filtrele(l->sorgu().kopya({.durum = QString()}));
                            }});
    haplar_.append({tumu, QString()});
    haplar << tumu;
    // Starts at 1 because slot 0 was used by "Tümü" above.
    qsizetype n = 1;
    for (const auto &[kod, etiket] : tur_.durumlar) {
        const QString d = kod;
        auto *h = new PrHap(
            {.etiket = etiket, .sayi = sayilar.value(n++), .secili = s.durum == kod, .eylem = [bekci, l, d] {
                 if (bekci)
                     l->filtrele(l->sorgu().kopya({.durum = d}));
             }});
        haplar_.append({h, d});
        haplar << h;
    }
    QWidget *yeni = prSuzgecSeridi(haplar);
    // The cast relies on suzgecleriKur having given the container its vertical layout through
    // dpxDikeyDuzen.
    auto *kd = static_cast<QVBoxLayout *>(suzgecler_->layout());
    if (hapSatiri_) {
        delete kd->replaceWidget(hapSatiri_, yeni); // the layout hands back the old item: ours to delete
        // Deferred, since the redraw may have been set off by a click on a chip inside this very
        // strip.
        hapSatiri_->deleteLater();
    } else {
        kd->insertWidget(0, yeni);
    }
    hapSatiri_ = yeni;
}

void PersonelKayitEkrani::suzgecSatiriKur() {
    const PrKayitSorgusu &s = liste_->sorgu();
    // The person picker holds every person: made again only when the options or the chosen
    // person change, never for a chip or a page.
    const std::tuple<qint64, QString, QString, qsizetype> durum{
        s.personelId, s.bas, s.bit, secenek_.durum().deger ? secenek_.durum().deger->personeller.size() : -1};
    // In the key, -1 stands for options not loaded and 0 for a loaded list without people, so the
    // arrival of the options renews the picker even when that list is empty.
    if (suzgecSatiri_ && durum == suzgecDurumu_)
        return;
    suzgecDurumu_ = durum;
    const PersonelSecenekleri sec = secenekler();
    KayitListeDenetleyici *l = liste_;
    QPointer<KayitListeDenetleyici> bekci(l);
    QPointer<PersonelKayitEkrani> ben(this);
    QList<QWidget *> icerik;
    QList<DpxSecenek<qint64>> kisiler{{0, QStringLiteral("Tüm personel")}};
    bool var = false;
    for (const PersonelSecenegi &p : sec.personeller)
        var = var || p.id == s.personelId;
    // The chosen person may be absent from the options, for instance before they load. An entry
    // such as "Personel #42" keeps the filter visible in the picker.
    if (s.personelId > 0 && !var)
        kisiler.append({s.personelId, QStringLiteral("Personel #%1").arg(s.personelId)});
    for (const PersonelSecenegi &p : sec.personeller)
        kisiler.append({p.id, kisiEtiketi(p)});
    // The id 0 of the first entry means no person filter, in line with the test for ids above 0 in
    // kayitBosMetni.
    auto *kisi = new DpxSecici<qint64>(s.personelId, kisiler, [bekci, l](const qint64 &id) {
        if (bekci)
            l->filtrele(l->sorgu().kopya({.personelId = id}));
    });
    kisi->setObjectName(QStringLiteral("kayit-personel-secici"));
    kisi->setFixedWidth(220);
    icerik << kisi;
    // One side is enough to count as a range; the missing side is printed as "…", and the button
    // to clear the range appears as well.
    const bool aralikVar = !s.bas.isEmpty() || !s.bit.isEmpty();
    const auto gun = [](const QString &g) {
        return g.isEmpty() ? QStringLiteral("…") : prTarih(g);
    };
    auto *aralik = new DpxDugme({.etiket = aralikVar ? gun(s.bas) + QStringLiteral(" – ") + gun(s.bit)
                                                     : QStringLiteral("Tarih aralığı"),
                                 .simge = Ikon{0xf073},
                                 .eylem = [ben] {
                                     if (ben)
                                         ben->_aralikSec();
                                 }});
    aralik->setObjectName(QStringLiteral("kayit-aralik"));
    icerik << aralik;
    if (aralikVar) {
        auto *kaldir =
            new DpxDugme({.simge = kOrgCarpi,
                          .eylem =
                              [bekci, l] {
                                  if (bekci)
                                      l->filtrele(l->sorgu().kopya({.bas = QString(), .bit = QString()}));
                              },
                          .ipucu = QStringLiteral("Tarih süzgecini kaldır")});
        kaldir->setObjectName(QStringLiteral("kayit-aralik-kaldir"));
        icerik << kaldir;
    }
    // The search field lives on across redraws: its text is the user's while typing.
    if (!arama_) {
        arama_ = prAramaGirdisi(QStringLiteral("Personel, başlık, not ara..."), 240, s.q,
                                [bekci, l](const QString &m) {
                                    if (bekci)
                                        l->aramaDegisti(m);
                                });
        arama_->setObjectName(QStringLiteral("kayit-ara"));
    }
    // Takes the field out of the old strip before that is deleted; left inside, it would be
    // destroyed with it. The new strip then takes it in.
    arama_->setParent(nullptr);
    icerik << arama_;
    QWidget *yeni = prSuzgecSeridi(icerik);
    auto *kd = static_cast<QVBoxLayout *>(suzgecler_->layout());
    if (suzgecSatiri_) {
        delete kd->replaceWidget(suzgecSatiri_, yeni);
        suzgecSatiri_->deleteLater();
    } else {
        // Goes to the end, while the chip strip is inserted at 0, so the chips stay on top
        // whichever strip is made first.
        kd->addWidget(yeni);
    }
    suzgecSatiri_ = yeni;
}

// Turns the page into table rows and renews the stored row actions along with them, so that
// buttons and eylemCalistir work from the same list.
void PersonelKayitEkrani::satirlariKur(const KayitListesi &sayfa, const PersonelIzinleri &izin) {
    DpxTablo *t = kart_->gosterilenTablo();
    // Cleared before the table is checked: when the card shows no table, the ids of the former
    // rows must no longer run.
    satirEylemleri_.clear();
    if (!t)
        return;
    const PrSozluk izinTurleri = secenekler().izinTurleri;
    const QHash<QString, Json> acik = personelYazmalarProvider(oturum_).acikGovdeler();
    QList<DpxSatir> satirlar;
    QPointer<PersonelKayitEkrani> ben(this);
    for (const KayitSatiri &k : sayfa.items) {
        // Cells are added in the order of kayitSutunlari and under the same conditions; a cell
        // added here without its column would shift what follows.
        DpxSatir r;
        r << DpxHucre::satirlar(
            {DpxHucreSatiri{
                 prAvatarParcasi(k.personelAd, 28),
                 DpxParca::metin(k.personelAd.trimmed().isEmpty() ? QStringLiteral("—") : k.personelAd,
                                 {.agirlik = QFont::DemiBold})},
             DpxHucreSatiri{DpxParca::metin(k.sicilNo, {.boyut = 11.5, .renk = QColor(P::gri500)})}});
        QStringList detay;
        // A leave code without a label in the options is shown as the raw code.
        if (tur_.anahtar == u"leave" && !k.izinTuru.isEmpty())
            detay << prSozlukEtiketi(izinTurleri, k.izinTuru).value_or(k.izinTuru);
        // Line breaks in the notes become spaces, so the detail stays on the cell's second line.
        if (!k.notlar.trimmed().isEmpty())
            detay << QString(k.notlar).replace(u'\n', u' ');
        r << prIkiSatirHucresi(k.baslik, detay.join(QStringLiteral(" · ")));
        r << DpxHucre::metin(kayitTarihMetni(k, tur_), {.boyut = 11.5, .renk = QColor(P::gri600)});
        // Whole days print without decimals and others with one: 3.0 gives no decimal part, 2.5
        // keeps one digit. No value gives a dash.
        if (tur_.anahtar == u"leave")
            r << DpxHucre(k.gunSayisi ? prSayi(*k.gunSayisi, std::floor(*k.gunSayisi) == *k.gunSayisi ? 0 : 1)
                                      : QStringLiteral("—"));
        if (tur_.anahtar == u"work")
            r << DpxHucre(k.sureSaat ? prSayi(*k.sureSaat, 1) + QStringLiteral(" sa") : QStringLiteral("—"));
        if (tur_.tutarli) {
            DpxParca p = DpxParca::metin(k.tutarMetni(), {.agirlik = QFont::Bold});
            if (k.tutarGizli)
                std::get<DpxParca::Metin>(p.icerik).ipucu =
                    QStringLiteral("Tutarı görmek için maaş yetkisi gerekir.");
            r << DpxHucre::parca(p);
        }
        if (tur_.puanli) {
            const PrRenk pr = prPuanRengi(k.puan);
            r << DpxHucre::pill({.metin = prPuanMetni(k.puan), .arka = pr.zemin, .yazi = pr.yazi});
        }
        // The status pill's tooltip puts the approver and the approval time on one line and the
        // status note on the next; it is empty when neither is known.
        QStringList ipucu;
        if (!k.onaylayan.isEmpty())
            ipucu << k.onaylayan + QStringLiteral(" · ") + prTarihSaat(k.onayTarihi);
        if (!k.durumNotu.isEmpty())
            ipucu << k.durumNotu;
        const PrRenk dr = prDurumRengi(k.durum);
        DpxParca pil = DpxParca::pill({.metin = durumEtiketi(k, tur_), .arka = dr.zemin, .yazi = dr.yazi});
        std::get<DpxParca::Pill>(pil.icerik).ipucu = ipucu.join(u'\n');
        DpxHucreSatiri durumSatiri{pil};
        // A change of the record whose outcome is open shows on its row; its window (any of the
        // row's changes) offers the ways out.
        const auto acikGovde = acik.constFind(PersonelIstemci::kayitDurumu(k.id, k.durum, QString()).yol);
        // The call above serves for its path alone, which is the key of the open bodies; the
        // status and empty note passed to it are not shown.
        if (acikGovde != acik.cend()) {
            // The target comes from the open body, not from the row, whose status is still the one
            // last read. A body without a target gives an empty key, which durumEtiketi prints as
            // a dash.
            const QString hedef = QString::fromStdString(acikGovde->value("durum", std::string()));
            DpxParca belirsiz = DpxParca::pill({.metin = QStringLiteral("Sonuç belirsiz"),
                                                .arka = QColor(P::amber50),
                                                .yazi = QColor(P::amber700)});
            std::get<DpxParca::Pill>(belirsiz.icerik).ipucu =
                YazmaAkisiTemeli::kOncekiOturumdan + QStringLiteral(": ") + tur_.durumEtiketi(hedef) +
                QStringLiteral(". Satırdaki işlemden sonuçlandırın.");
            durumSatiri << belirsiz;
        }
        r << DpxHucre::satirlar({durumSatiri});
        const QList<KayitEylemi> eylemler = kayitSatirEylemleri(k, tur_, izin);
        // The record is stored with its actions, because the windows opened by eylem need both.
        satirEylemleri_.append({k, eylemler});
        DpxHucreSatiri dugmeler;
        for (const KayitEylemi &e : eylemler) {
            const QString kimlik = e.kimlik;
            // Stays empty for a lock, which thus has no click action. The others hold the id
            // instead of the record, so a click runs against the actions stored at that moment.
            std::function<void()> calis;
            if (e.tur != KayitEylemi::Tur::kilit)
                calis = [ben, kimlik] {
                    if (ben)
                        ben->eylemCalistir(kimlik);
                };
            const bool ikon = e.tur != KayitEylemi::Tur::gecis;
            QColor renk;
            if (e.tur == KayitEylemi::Tur::sil)
                renk = QColor(P::kirmizi600);
            else if (e.tur == KayitEylemi::Tur::kilit)
                renk = QColor(P::gri400);
            dugmeler << DpxParca::dugme({.etiket = ikon ? QString() : e.etiket,
                                         .simge = e.simge,
                                         .birincil = e.birincil,
                                         .eylem = calis,
                                         .ipucu = e.ipucu,
                                         .renk = renk,
                                         .ic = ikon ? QMargins(6, 4, 6, 4) : QMargins(10, 4, 10, 4)});
        }
        r << DpxHucre::satirlar({dugmeler});
        satirlar << r;
    }
    std::optional<DpxSatir> alt;
    // The total row is made only for types with amounts and a page with rows.
    if (tur_.tutarli && !sayfa.items.isEmpty()) {
        DpxSatir a;
        const int sutun = kayitSutunlari(tur_).size();
        // Person, record and date take 0 to 2, so the amount stands at 3, or at 4 after the days
        // of leave or the duration of work. A column placed before the amount in kayitSutunlari
        // must be counted here too.
        int tutarSutunu = 3 + (tur_.anahtar == u"leave" ? 1 : 0) + (tur_.anahtar == u"work" ? 1 : 0);
        // Without a total the second argument of prTutarMetni below marks the amount as hidden,
        // and the cell explains which right is missing.
        const std::optional<double> toplam = kayitTutarToplami(sayfa);
        for (int i = 0; i < sutun; ++i) {
            if (i == 0)
                a << DpxHucre::metin(QStringLiteral("Toplam"), {.agirlik = QFont::Bold});
            else if (i == tutarSutunu) {
                DpxParca p = DpxParca::metin(prTutarMetni(toplam, !toplam), {.agirlik = QFont::Bold});
                if (!toplam)
                    std::get<DpxParca::Metin>(p.icerik).ipucu =
                        QStringLiteral("Tutarları görmek için maaş yetkisi gerekir.");
                a << DpxHucre::parca(p);
            } else
                a << DpxHucre();
        }
        alt = a;
    }
    // The page's own cells measured, the total too: the room the dates, figures, statuses and
    // buttons don't need goes to the person and the record once those are drawn shortened.
    QList<DpxSatir> olculecek = satirlar;
    if (alt)
        olculecek << *alt;
    t->sutunlariAyarla(kayitSutunlari(tur_, dpxSutunIhtiyaclari(*t, olculecek)));
    t->satirlariAyarla(satirlar, alt);
}

// The single redraw, reached from the signals and from changes of view or month. It settles the
// form and the header first, then draws one of three bodies: the status card without a page, the
// calendar, or the list.
void PersonelKayitEkrani::ciz() {
    const KayitListeDenetleyici &l = *liste_;
    const std::optional<KayitListesi> &sayfa = l.sonSayfa();
    const PersonelIzinleri izin = izinler();
    // The refresh mark is for a reload over a page that stays visible; a first load has the status
    // card instead.
    yenileniyorAyarla(l.yukleniyor() && sayfa.has_value());
    formuYerlestir();
    // Comes before the return for a missing page, so that the view switch and the new button are
    // withdrawn in that state too.
    basligiKur();

    // Emptied at each draw, otherwise a repeated loading or error state would stack its cards.
    orgBosalt(durumYeri_);
    if (!sayfa) {
        Kapsayici *k = &oturum_;
        std::exception_ptr h = l.hata();
        std::function<void()> tekrar;
        // A retry is offered only after an error; while loading, the function stays empty. It
        // captures the container and not the screen.
        if (h)
            tekrar = [k] {
                prTazele(*k);
            };
        durumYeri_->layout()->addWidget(
            personelDurumKarti(h, personelSahipMi(oturum_), std::move(tekrar), tur_.rota()));
        durumYeri_->show();
        listeSutunu_->hide();
        takvimYeri_->hide();
        formYeri_->hide();
        return;
    }
    durumYeri_->hide();
    // The type is tested again because gorunumAyarla takes any view name; for a type without a
    // calendar the list is drawn.
    const bool takvimde = gorunum_ == u"takvim" && (tur_.anahtar == u"leave" || tur_.anahtar == u"work");
    listeSutunu_->setVisible(!takvimde);
    takvimYeri_->setVisible(takvimde);
    if (takvimde) {
        // An existing calendar is kept over redraws. A new one starts at ay_, so the month chosen
        // earlier survives a visit to the list.
        if (!takvim_) {
            QPointer<PersonelKayitEkrani> ben(this);
            takvim_ = new KayitTakvimi(oturum_, tur_, ay_, izin,
                                       {.ayDegisti =
                                            [ben](QDate ay) {
                                                if (ben)
                                                    ben->ayAyarla(ay);
                                            },
                                        .yeniKayit =
                                            [ben](QDate a, QDate b) {
                                                if (ben)
                                                    ben->_yeni(a, b);
                                            }},
                                       takvimYeri_);
            if (bugun_)
                takvim_->bugunAyarla(bugun_);
            takvimYeri_->layout()->addWidget(takvim_);
        }
        // The list card is left as it is here; going back to the list calls ciz again, which
        // brings it up to date.
        return;
    }
    if (takvim_) {
        takvim_->deleteLater();
        takvim_ = nullptr;
    }
    // The page number is set to 1 on the compared query, so turning from page 1 to page 3 leaves
    // the filters alone. Changed counters do lead to a rebuild, since the chips print them.
    if (!suzgecSorgusu_ || !(l.sorgu().kopya({.q = l.sorgu().q, .sayfa = 1}) == *suzgecSorgusu_) ||
        sayacDurumu_ != sayfa->sayaclar) {
        suzgecSorgusu_ = l.sorgu().kopya({.q = l.sorgu().q, .sayfa = 1});
        sayacDurumu_ = sayfa->sayaclar;
        suzgecleriKur();
    }
    kart_->baslikAyarla(Ikon{0xf03a}, QColor(P::mavi600), tur_.baslik,
                        prSayi(double(sayfa->toplam), 0) + QStringLiteral(" kayıt"));
    const auto hataMetni = [](std::exception_ptr h) {
        return personelHataMetni(h);
    };
    kart_->ayarla(listeGorunumu(
        *liste_,
        prListeGorunumu(hataMetni, {.simge = Ikon{0xf01c}, .metin = kayitBosMetni(l.sorgu(), tur_)})));
    // Asked after ayarla, which settles what the card shows; before it, this could be the table of
    // the previous state. satirlariKur depends on the same order.
    if (DpxTablo *t = kart_->gosterilenTablo())
        t->enAzGenislikAyarla(kDpxDarPencereTabloGenisligi);
    satirlariKur(*sayfa, izin);
    // Not during a load, when the rows may be out of date, and not while an earlier check is still
    // waiting; the flag keeps two checks from overlapping.
    if (!l.yukleniyor() && !acikBakiliyor_)
        acikDegisiklikleriOku(sayfa->items);
}

// Settles changes left open by an earlier session when the freshly read rows show them done, then
// reports them together. The rows are taken by value, since the page may be replaced during the
// waits.
QCoro::Task<> PersonelKayitEkrani::acikDegisiklikleriOku(QList<KayitSatiri> satirlar) {
    QPointer<PersonelKayitEkrani> ben(this);
    PersonelYazmalar *yazmalar = &personelYazmalarProvider(oturum_);
    const QHash<QString, Json> acik = yazmalar->acikGovdeler();
    QStringList kaydedilen;
    // Set before the first wait, so a redraw that happens meanwhile does not start a second check.
    acikBakiliyor_ = true;
    for (const KayitSatiri &k : satirlar) {
        const QString yol = PersonelIstemci::kayitDurumu(k.id, k.durum, QString()).yol;
        const auto govde = acik.constFind(yol);
        // A row goes on only if it has an open change, already stands at that change's target, and
        // the change is from an earlier session. With target x, a row at x is settled; a row still
        // at y keeps its uncertain mark.
        if (govde == acik.cend() || QString::fromStdString(govde->value("durum", std::string())) != k.durum ||
            !yazmalar->oncekiOturumdan(yol))
            continue;
        QCoro::Task<BekleyenDurumu> gorev = yazmalar->okunanla(yol, BekleyenDurumu::yazilmis);
        const BekleyenDurumu d = co_await std::move(gorev);
        // Leaves without resetting the flag, because the flag is a member and the screen is gone.
        if (!ben)
            co_return;
        // Reported only if the outcome really came back as written. A record without a person's
        // name is listed by its title.
        if (d == BekleyenDurumu::yazilmis)
            kaydedilen << (k.personelAd.trimmed().isEmpty() ? k.baslik : k.personelAd) +
                              QStringLiteral(": ") + tur_.durumEtiketi(k.durum);
    }
    // Released before the ciz below, which would otherwise skip the next check.
    acikBakiliyor_ = false;
    if (kaydedilen.isEmpty())
        co_return;
    dpxBildirim(this, YazmaAkisiTemeli::kOkunandaKaydedildi, {.alt = kaydedilen.join(QStringLiteral(", "))});
    // Builds the rows again from the changes still open, so the marks of the settled ones can go.
    ciz();
}

} // namespace tarvix
