/*
 * Builds and runs the form that creates or edits a reservation, and opens it in a window that
 * returns the saved result. The chosen day, hall, table, guest count and state live in members; a
 * choice changes its member and then solCiz and sagCiz rebuild the pills and table boxes from
 * them, while the text fields are kept and read when needed. gunuYukle reads a day's reservations
 * into gunler_, from which the table side draws bookings and clashes. kaydet checks the fields,
 * sends the body made by govde through kfRezYaz, and either announces the result or spreads the
 * errors over the fields. Coroutines hold the form through a QPointer and test it after each wait,
 * since the form may be closed meanwhile.
 */
#include "app/ekranlar/kafe/kafe_rez_formu.h"

#include "app/ekranlar/kafe/kafe_masa_pencereleri.h"
#include "app/ekranlar/kafe/kafe_rez_istemci.h"
#include "app/ekranlar/kafe/kafe_rez_metin.h"
#include "app/ekranlar/kafe/kafe_rez_pencereleri.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QShortcut>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Offered as pills under the time field. The spelling has to equal what kfSaatNormalle returns,
// because solCiz marks a pill as selected by comparing the two texts.
const QStringList kHizliSaatler = {"12:00", "12:30", "13:00", "13:30", "18:00", "18:30",
                                   "19:00", "19:30", "20:00", "20:30", "21:00"};

// Makes a row without a parent and hands its layout out through d. The caller must add the row to
// a layout, which then gives it a parent that owns it.
QWidget *satirKutusu(QHBoxLayout **d) {
    auto *w = new QWidget;
    *d = dpxYatayDuzen(w, 6);
    return w;
}

} // namespace

// Sets the starting state first, then builds the fixed fields and the empty boxes, and leaves
// filling those boxes to solCiz and sagCiz at the end. Without girdi_.mevcut the form creates a
// reservation; with it the form edits that one.
KafeRezervasyonFormu::KafeRezervasyonFormu(KafeRezervasyonIstemci &istemci, Girdi girdi, QWidget *ust)
    : QWidget(ust), istemci_(istemci), girdi_(std::move(girdi)) {
    setObjectName(QStringLiteral("rez-form"));
    // Ctrl+S saves as the leave question tells, wherever the focus is in the form; in its window
    // the window's keys do it.
    kaydetTusu_ = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    kaydetTusu_->setContext(Qt::WidgetWithChildrenShortcut);
    // The returned task is dropped on purpose of the call: a QCoro task starts at once and runs on
    // without its handle.
    connect(kaydetTusu_, &QShortcut::activated, this, [this] { kaydet(); });
    const std::optional<KafeRezervasyon> &m = girdi_.mevcut;
    tarih_ = m ? m->tarih : girdi_.tarih;
    // Raises a stored count below 1 to 1 but leaves a large one as it is, so a stored 600 is shown
    // and then refused by yerelDogrula until it is changed.
    kisi_ = m ? std::max(1, m->kisi) : 2;
    // Zero stands for "no table" throughout the form, in the table boxes and in the body alike.
    masaId_ = m && m->masa ? m->masa->id : 0;
    // The hall of the edited table, else the reservation's hall when listed, else the first.
    if (m)
        for (const KafeSalon &s : girdi_.salonlar) {
            // The test for salonId_ == 0 lets the first hall holding the table win, should the
            // table be listed in two.
            for (const KafeMasa &t : s.masalar)
                if (salonId_ == 0 && masaId_ > 0 && t.id == masaId_)
                    salonId_ = s.id;
        }
    if (salonId_ == 0 && m && m->salonId > 0)
        for (const KafeSalon &s : girdi_.salonlar)
            if (s.id == m->salonId)
                salonId_ = s.id;
    if (salonId_ == 0 && !girdi_.salonlar.isEmpty())
        salonId_ = girdi_.salonlar.first().id;

    auto *dizi = dpxDikeyDuzen(this, 10);
    auto *iki = new QHBoxLayout;
    iki->setSpacing(16);
    dizi->addLayout(iki, 1);

    auto *solAlan = dpxKaydirmaAlani();
    auto *sol = new QWidget;
    auto *sd = dpxDikeyDuzen(sol, 10, {0, 0, 8, 0});
    solAlan->setWidget(sol);
    // Adds a field and, beneath it, a hidden error label stored under a key. The key must be the
    // one yerelDogrula and the server's field errors use, or solCiz finds no text for the label
    // and kaydet counts the error as belonging to no field.
    const auto alan = [&](const QString &baslik, QWidget *w, const QString &anahtar, bool zorunlu = false) {
        sd->addWidget(new KfAlan({.baslik = baslik, .alan = w, .zorunlu = zorunlu}));
        auto *h = kafe::kfYaziYap({}, 12, QFont::DemiBold, kfTonTehlike.on);
        h->setObjectName(QStringLiteral("rez-form-hata-") + anahtar);
        h->hide();
        hataYazilari_.insert(anahtar, h);
        sd->addWidget(h);
    };
    QPointer<KafeRezervasyonFormu> ben(this);
    ad_ = new KfGirdi(
        {.metin = m ? m->ad : QString(), .ipucu = QStringLiteral("Ad Soyad"), .otomatikOdak = !m});
    ad_->setObjectName(QStringLiteral("rez-form-ad"));
    alan(QStringLiteral("Müşteri adı"), ad_, QStringLiteral("ad"), true);
    tel_ = new KfGirdi({.metin = m ? m->telefon : QString(), .ipucu = QStringLiteral("05xx xxx xx xx")});
    tel_->setObjectName(QStringLiteral("rez-form-telefon"));
    // Limits typing to the permitted characters and also accepts a text too short to be a number,
    // because a field being filled passes through such states. The minimum of three characters is
    // checked on saving.
    tel_->satirAlani()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9+() .\\-]{0,30}")), tel_));
    tel_->satirAlani()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    alan(QStringLiteral("Telefon"), tel_, QStringLiteral("telefon"));
    // An empty box with a layout: solCiz replaces its content on each redraw, so the surrounding
    // field and its error label can stay in place. The boxes for times, guests and state work the
    // same way.
    tarihKutusu_ = new QWidget;
    dpxDikeyDuzen(tarihKutusu_);
    alan(QStringLiteral("Tarih"), tarihKutusu_, QStringLiteral("tarih"));
    auto *saatSatiri = new QWidget;
    auto *ssd = dpxYatayDuzen(saatSatiri);
    saat_ = new KfGirdi({.metin = m ? m->saat : QString(),
                         .ipucu = QStringLiteral("SS:DD"),
                         .gonder =
                             [ben] {
                                 if (!ben)
                                     return;
                                 // Submitting the field rewrites a readable time in its normal
                                 // form; an unreadable one is left as typed for the user to
                                 // correct.
                                 if (const auto n = kfSaatNormalle(ben->saat_->metin()))
                                     ben->saat_->metinAyarla(*n);
                             },
                         .degisti =
                             [ben](const QString &) {
                                 // The time decides which quick pill is selected and which tables
                                 // clash, so both sides are redrawn. sag_ is created after this
                                 // field, and the test keeps a change during construction from
                                 // drawing into a side that does not exist yet.
                                 if (ben && ben->sag_) {
                                     ben->solCiz();
                                     ben->sagCiz();
                                 }
                             },
                         .hiza = Qt::AlignCenter});
    saat_->setObjectName(QStringLiteral("rez-form-saat"));
    saat_->setFixedWidth(110);
    saat_->satirAlani()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9:.]{0,5}")), saat_));
    ssd->addWidget(saat_, 0, Qt::AlignTop);
    saatHaplari_ = new QWidget;
    new SarmaliDuzen(6, 6, false, saatHaplari_);
    ssd->addWidget(saatHaplari_, 1);
    alan(QStringLiteral("Saat"), saatSatiri, QStringLiteral("saat"), true);
    kisiKutusu_ = new QWidget;
    dpxYatayDuzen(kisiKutusu_);
    alan(QStringLiteral("Kişi"), kisiKutusu_, QStringLiteral("kisi"));
    not_ = new KfGirdi({.metin = m ? m->not_ : QString(),
                        .ipucu = QStringLiteral("Doğum günü, bebek sandalyesi, cam kenarı …"),
                        .satir = 3,
                        .enAzSatir = 1});
    not_->setObjectName(QStringLiteral("rez-form-not"));
    if (not_->metinAlani())
        connect(not_->metinAlani(), &QPlainTextEdit::textChanged, this, [this] {
            // Cuts the note to its first 500 characters, so a pasted 510 loses the last 10. If
            // setting the text fires textChanged again, the length is then 500, the test fails and
            // the handling ends there.
            if (not_->metin().size() > 500)
                not_->metinAyarla(not_->metin().left(500));
        });
    alan(QStringLiteral("Not"), not_, QStringLiteral("not"));
    // The state can be chosen for a new reservation only. When editing, durumKutusu_ stays null
    // and solCiz skips that part.
    if (!m) {
        durumKutusu_ = new QWidget;
        dpxYatayDuzen(durumKutusu_);
        sd->addWidget(new KfAlan({.baslik = QStringLiteral("Durum"), .alan = durumKutusu_}));
    }
    sd->addStretch(1);
    // The numbers are stretch factors: the fields get 46 parts of the free width and the tables
    // 54, beside the fixed line of one pixel.
    iki->addWidget(solAlan, 46);
    auto *ayrac = new QWidget;
    ayrac->setFixedWidth(1);
    ayrac->setAutoFillBackground(true);
    QPalette pl = ayrac->palette();
    pl.setColor(QPalette::Window, kfRenk(kfTonNotr.kenar));
    ayrac->setPalette(pl);
    iki->addWidget(ayrac);
    sag_ = new QWidget;
    dpxDikeyDuzen(sag_);
    iki->addWidget(sag_, 54);

    // The line for errors that belong to no field. It sits below both columns and stays hidden
    // until a save fails.
    genelHataYazisi_ = kafe::kfYaziYap({}, 13, QFont::DemiBold, kfTonTehlike.on);
    genelHataYazisi_->setObjectName(QStringLiteral("rez-form-hata"));
    genelHataYazisi_->hide();
    dizi->addWidget(genelHataYazisi_);

    // Both need every box and error label created above, so they come after the whole layout is
    // built.
    solCiz();
    sagCiz();
    // A copy of the body as the form opened. It is taken once the fields, day, hall and table have
    // their starting values, since govde reads them all.
    acilis_ = govde();
    // Runs without being awaited: the form is usable at once, and the table side is drawn again
    // when the day's reservations arrive.
    gunuYukle(tarih_);
}

KafeRezervasyonFormu::~KafeRezervasyonFormu() = default;

// For a host that has its own save keys. Two active shortcuts on the same key make Qt report the
// press as ambiguous instead of activating either. Deleting a null pointer does nothing, so a
// second call is harmless.
void KafeRezervasyonFormu::kaydetTusunuBirak() {
    delete kaydetTusu_;
    kaydetTusu_ = nullptr;
}

QDate KafeRezervasyonFormu::bugunTarihi() const {
    // Takes the day given as text and falls back to the date of girdi_.simdi when that text cannot
    // be read, so the pills and the calendar have a day to start from.
    return kfRezGunOku(girdi_.bugun).value_or(girdi_.simdi.date());
}

// Gives the whole list for another day. For today it drops times more than 30 minutes past,
// measured from girdi_.simdi.
QStringList KafeRezervasyonFormu::hizliSaatler() const {
    if (tarih_ != girdi_.bugun)
        return kHizliSaatler;
    // Minutes since midnight less the 30 of grace. At 19:10 the limit is 1150 - 30 = 1120, so
    // 18:30 (1110) is dropped and 19:00 (1140) is still offered.
    const int sinir = girdi_.simdi.time().hour() * 60 + girdi_.simdi.time().minute() - 30;
    QStringList l;
    for (const QString &s : kHizliSaatler)
        if (kfSaatDakika(s).value_or(0) >= sinir)
            l << s;
    return l;
}

// The reservations of the chosen day at one table. The edited reservation is left out so that it
// does not clash with itself. A day not read yet gives an empty list, since value returns an empty
// default, so the boxes then show no bookings.
QList<KafeRezervasyon> KafeRezervasyonFormu::masadakiler(qint64 masaId) const {
    QList<KafeRezervasyon> l;
    const qint64 haric = girdi_.mevcut ? girdi_.mevcut->id : 0;
    for (const KafeRezervasyon &r : gunler_.value(tarih_))
        if (r.masa && r.masa->id == masaId && r.id != haric)
            l << r;
    return l;
}

// Whether a reservation starts less than two hours before or after the typed time. With no
// readable time in the field nothing clashes.
bool KafeRezervasyonFormu::cakisir(const KafeRezervasyon &r) const {
    const std::optional<int> yazilan = kfSaatDakika(saat_->metin());
    if (!yazilan)
        return false;
    // The bound is exclusive: with 19:30 typed, 21:00 is 90 minutes away and clashes, while 21:30
    // is exactly 120 away and does not.
    return std::abs(r.dakika() - *yazilan) < 120;
}

// Checks the fields without the server, replaces all earlier field errors with its own and redraws
// to show them. Returns the first message, or nothing when the form may be sent.
std::optional<QString> KafeRezervasyonFormu::yerelDogrula() {
    QMap<QString, QString> h;
    // The map is ordered by key, so this list keeps the order of the checks. With name and time
    // both missing, the returned message is the one for the name.
    QStringList sira;
    const auto ekle = [&](const QString &k, const QString &m) {
        h.insert(k, m);
        sira << m;
    };
    if (ad_->metin().trimmed().isEmpty())
        ekle(QStringLiteral("ad"), QStringLiteral("Müşteri adı zorunludur."));
    static const QRegularExpression telefon(QStringLiteral("^[0-9+() .\\-]{3,30}$"));
    // The phone is optional: after trimming, an empty text passes, while "05" fails because the
    // pattern asks for at least three characters.
    const QString t = tel_->metin().trimmed();
    if (!t.isEmpty() && !telefon.match(t).hasMatch())
        ekle(QStringLiteral("telefon"),
             QStringLiteral("Telefon yalnız rakam, boşluk ve + ( ) - içerebilir."));
    if (!kfSaatNormalle(saat_->metin()))
        ekle(QStringLiteral("saat"), QStringLiteral("Saat girin (ör. 19:30)."));
    // The buttons cannot leave this range, because kisiAyarla clamps to it, but a count taken from
    // a stored reservation can lie above it.
    if (kisi_ < 1 || kisi_ > 500)
        ekle(QStringLiteral("kisi"), QStringLiteral("Kişi sayısı 1-500 olmalı."));
    // Assigned even when empty, so that errors of an earlier attempt, including the server's,
    // vanish with the redraw.
    alanHatalari_ = h;
    solCiz();
    sagCiz();
    if (sira.isEmpty())
        return std::nullopt;
    return sira.first();
}

// Changes which hall's tables are shown. The chosen table is kept even if it stands in another
// hall; the hall itself is sent only while no table is chosen.
void KafeRezervasyonFormu::salonSec(qint64 id) {
    salonId_ = id;
    sagCiz();
}

// An id of 0 comes from the "Masasız" box and takes the table away.
void KafeRezervasyonFormu::masaSec(qint64 id) {
    masaId_ = id;
    sagCiz();
}

// Redraws the table side too, because tables too small for the party are marked there. The clamp
// makes a minus at 1 stay at 1.
void KafeRezervasyonFormu::kisiAyarla(int kisi) {
    kisi_ = std::clamp(kisi, 1, 500);
    solCiz();
    sagCiz();
}

// The redraw comes before the read, so that the table side shows its waiting mark while the day is
// neither in gunler_ nor in gunHatalari_. For a day already held gunuYukle returns at once.
void KafeRezervasyonFormu::tarihSec(const QString &tarih) {
    tarih_ = tarih;
    // A day whose read failed is read again when chosen again.
    gunHatalari_.remove(tarih);
    solCiz();
    sagCiz();
    gunuYukle(tarih);
}

// Reads the active reservations of one day and stores either the list or the error text under that
// day.
QCoro::Task<> KafeRezervasyonFormu::gunuYukle(QString tarih) {
    // Only successful reads are kept here, so a failed day passes this test and is asked for
    // again.
    if (gunler_.contains(tarih))
        co_return;
    QPointer<KafeRezervasyonFormu> ben(this);
    KafeRezervasyonIstemci *istemci = &istemci_;
    // These are named locals so that they live in the coroutine's frame until the read has ended.
    const QString bos;
    const QString aktif = QStringLiteral("aktif");
    QCoro::Task<IstekYaniti<KafeRezListe>> gorev = yanitiBekle(istemci->liste(bos, bos, tarih, bos, aktif));
    const auto [liste, hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    // Filed under the day that was asked for, not under tarih_: the user may have chosen another
    // day during the wait, and its bookings must not be mixed with these.
    if (hata)
        ben->gunHatalari_.insert(tarih, kfRezHataMetni(hata));
    else
        ben->gunler_.insert(tarih, liste->rezervasyonlar);
    ben->sagCiz();
}

// Shows the field errors and rebuilds the pills of the left side from the members. The text inputs
// are not rebuilt, so typed text stays.
void KafeRezervasyonFormu::solCiz() {
    QPointer<KafeRezervasyonFormu> ben(this);
    for (auto it = hataYazilari_.begin(); it != hataYazilari_.end(); ++it) {
        const QString m = alanHatalari_.value(it.key());
        it.value()->metinAyarla(m);
        it.value()->setVisible(!m.isEmpty());
    }
    // The day pills.
    kafe::hemenBosalt(tarihKutusu_->layout());
    QHBoxLayout *td = nullptr;
    QWidget *tarihSatiri = satirKutusu(&td);
    const QString bugun = kfRezGun(bugunTarihi());
    const QString yarin = kfRezGun(bugunTarihi().addDays(1));
    // For a day other than today and tomorrow the calendar pill is selected and carries the date
    // as its label.
    const bool baska = tarih_ != bugun && tarih_ != yarin;
    const auto hap = [&](const QString &etiket, bool secili, std::function<void()> eylem,
                         const QString &anahtar) {
        auto *h = new KfHap({.etiket = etiket, .secili = secili, .eylem = std::move(eylem), .yukseklik = 36});
        h->setObjectName(anahtar);
        td->addWidget(h);
    };
    hap(QStringLiteral("Bugün"), tarih_ == bugun, kfBagli(ben, &KafeRezervasyonFormu::tarihSec, bugun),
        QStringLiteral("rez-form-bugun"));
    hap(QStringLiteral("Yarın"), tarih_ == yarin, kfBagli(ben, &KafeRezervasyonFormu::tarihSec, yarin),
        QStringLiteral("rez-form-yarin"));
    auto *takvim = new KfHap({.etiket = baska ? kfRezGunUzun(tarih_) : QStringLiteral("Başka gün"),
                              .secili = baska,
                              .eylem =
                                  [ben] {
                                      if (!ben)
                                          return;
                                      const QDate bas = ben->bugunTarihi();
                                      const QDate secili = kfRezGunOku(ben->tarih_).value_or(bas);
                                      // The lambda captures nothing and takes all it needs as
                                      // parameters. Parameters are copied into the coroutine's
                                      // frame, whereas captures would be gone with the lambda once
                                      // this click handler returns and the date window is still
                                      // open.
                                      auto gorev = [](QPointer<KafeRezervasyonFormu> f, QDate s,
                                                      QDate b) -> QCoro::Task<> {
                                          // Offers today up to 365 days ahead. A stored
                                          // reservation from a past day opens the calendar on
                                          // today, since its own day lies before the range.
                                          // Closing without a choice changes nothing.
                                          const std::optional<QDate> g =
                                              co_await kafeRezTarihSor(f, s < b ? b : s, b, b.addDays(365));
                                          if (f && g)
                                              f->tarihSec(kfRezGun(*g));
                                      };
                                      gorev(ben, secili, bas);
                                  },
                              .simge = Ikon{0xF133},
                              .yukseklik = 36});
    takvim->setObjectName(QStringLiteral("rez-form-takvim"));
    td->addWidget(takvim);
    td->addStretch(1);
    tarihKutusu_->layout()->addWidget(tarihSatiri);
    // The first two pills name no date, so the full date stands beneath them; for another day the
    // calendar pill already shows it.
    if (!baska)
        tarihKutusu_->layout()->addWidget(
            kafe::kfYaziYap(kfRezGunUzun(tarih_), 12, QFont::Normal, KfPalet::silik));

    // The quick times.
    kafe::hemenBosalt(saatHaplari_->layout());
    // Empty when the typed text is no time, and an empty optional equals none of the pills, so
    // none is selected.
    const std::optional<QString> normal = kfSaatNormalle(saat_->metin());
    for (const QString &s : hizliSaatler()) {
        auto *h = new KfHap({.etiket = s,
                             .secili = normal == s,
                             .eylem =
                                 [ben, s] {
                                     if (ben)
                                         ben->saat_->metinAyarla(s);
                                 },
                             .yukseklik = 32});
        h->setObjectName(QStringLiteral("rez-form-saat-") + s);
        saatHaplari_->layout()->addWidget(h);
    }

    // The guest count.
    kafe::hemenBosalt(kisiKutusu_->layout());
    // The buttons read kisi_ when clicked rather than when drawn, and leave the limits to
    // kisiAyarla.
    auto *sayac = new KfAdetSecici({.deger = double(kisi_),
                                    .eksi =
                                        [ben] {
                                            if (ben)
                                                ben->kisiAyarla(ben->kisi_ - 1);
                                        },
                                    .arti =
                                        [ben] {
                                            if (ben)
                                                ben->kisiAyarla(ben->kisi_ + 1);
                                        },
                                    .eksiAnahtari = QStringLiteral("rez-form-kisi-azalt"),
                                    .artiAnahtari = QStringLiteral("rez-form-kisi-artir")});
    sayac->setObjectName(QStringLiteral("rez-form-kisi"));
    kisiKutusu_->layout()->addWidget(sayac);
    for (int n : {2, 4, 6, 8}) {
        auto *h = new KfHap({.etiket = QString::number(n),
                             .secili = kisi_ == n,
                             .eylem = kfBagli(ben, &KafeRezervasyonFormu::kisiAyarla, n),
                             .yukseklik = 36});
        h->setObjectName(QStringLiteral("rez-form-kisi-%1").arg(n));
        kisiKutusu_->layout()->addWidget(h);
    }
    static_cast<QHBoxLayout *>(kisiKutusu_->layout())->addStretch(1);

    if (durumKutusu_) {
        kafe::hemenBosalt(durumKutusu_->layout());
        for (const auto &[d, etiket, ton] :
             {std::tuple{KafeRezDurum::onaylandi, QStringLiteral("Onaylandı"), kfTonBilgi},
              std::tuple{KafeRezDurum::bekliyor, QStringLiteral("Bekliyor (teyit edilecek)"), kfTonUyari}}) {
            const KafeRezDurum durum = d;
            auto *h = new KfHap({.etiket = etiket,
                                 .secili = durum_ == durum,
                                 .eylem =
                                     [ben, durum] {
                                         if (!ben)
                                             return;
                                         ben->durum_ = durum;
                                         ben->solCiz();
                                     },
                                 .ton = ton,
                                 .yukseklik = 36});
            h->setObjectName(QStringLiteral("rez-form-durum-") + kafeRezDurumKelimesi(durum));
            durumKutusu_->layout()->addWidget(h);
        }
        static_cast<QHBoxLayout *>(durumKutusu_->layout())->addStretch(1);
    }
}

// Rebuilds the whole table side: the summary of the choice, the hall pills, the boxes of the shown
// hall, the legend and the error of the table. It reads members and sends nothing, so it may be
// called after any change.
void KafeRezervasyonFormu::sagCiz() {
    QPointer<KafeRezervasyonFormu> ben(this);
    QLayout *d = sag_->layout();
    kafe::hemenBosalt(d);
    d->setSpacing(8);
    QHBoxLayout *bd = nullptr;
    QWidget *baslik = satirKutusu(&bd);
    bd->addWidget(kafe::kfYaziYap(QStringLiteral("MASA"), 12, QFont::Bold, KfPalet::silik));
    QString ozet;
    if (masaId_ == 0)
        ozet = QStringLiteral("Masa seçilmedi — sonra da atanabilir");
    // Looks through every hall, not just the shown one, so that the chosen table is still named
    // while the user browses another hall.
    for (const KafeSalon &s : girdi_.salonlar)
        for (const KafeMasa &m : s.masalar)
            if (m.id == masaId_ && masaId_ > 0)
                ozet = m.ad + QStringLiteral(" · %1 kişilik").arg(m.kapasite);
    // The chosen id is in none of the listed halls, so the name stored with the edited reservation
    // is used, or a plain text if there is none.
    if (ozet.isEmpty())
        ozet = girdi_.mevcut && girdi_.mevcut->masa ? girdi_.mevcut->masa->ad : QStringLiteral("Seçili masa");
    auto *oz = kafe::kfYaziYap(ozet, 13, QFont::DemiBold, KfPalet::murekkep);
    oz->setObjectName(QStringLiteral("rez-form-masa-ozet"));
    bd->addWidget(oz, 1);
    // A waiting mark while the day has neither been read nor failed.
    if (!gunler_.contains(tarih_) && !gunHatalari_.contains(tarih_))
        bd->addWidget(kafe::kfYaziYap(QStringLiteral("…"), 13, QFont::Bold, KfPalet::silik));
    d->addWidget(baslik);
    // Without halls there is nothing to choose from, so drawing ends here. masaId_ is untouched:
    // an edited reservation keeps the table it had when saved.
    if (girdi_.salonlar.isEmpty()) {
        d->addWidget(new KfBos(
            {.simge = Ikon{0xF0CE},
             .baslik = QStringLiteral("Masalar yüklenemedi"),
             .aciklama = QStringLiteral("Rezervasyon masasız kaydedilebilir; masa sonra atanır.")}));
        return;
    }
    QHBoxLayout *hd = nullptr;
    QWidget *haplar = satirKutusu(&hd);
    for (const KafeSalon &s : girdi_.salonlar) {
        const qint64 id = s.id;
        auto *h = new KfHap({.etiket = s.ad,
                             .secili = s.id == salonId_,
                             .eylem = kfBagli(ben, &KafeRezervasyonFormu::salonSec, id),
                             .yukseklik = 36});
        h->setObjectName(QStringLiteral("rez-form-salon-%1").arg(s.id));
        hd->addWidget(h);
    }
    hd->addStretch(1);
    d->addWidget(haplar);
    // A failed read does not block the choice; the line tells why the boxes below show no
    // bookings.
    if (gunHatalari_.contains(tarih_))
        d->addWidget(kafe::kfYaziYap(QStringLiteral("O günün rezervasyonları okunamadı: ") +
                                         gunHatalari_.value(tarih_),
                                     12.5, QFont::DemiBold, kfTonUyari.on));
    auto *alan = dpxKaydirmaAlani();
    auto *izgara = new QWidget;
    auto *sd = new SarmaliDuzen(8, 8, false, izgara);
    auto *masasiz =
        new KafeRezMasaKutusu({.ad = QStringLiteral("Masasız"),
                               .secili = masaId_ == 0,
                               .altBaslik = QStringLiteral("Masa sonra atanır; salon seçili kalır."),
                               .tikla = kfBagli(ben, &KafeRezervasyonFormu::masaSec, 0)});
    masasiz->setObjectName(QStringLiteral("rez-form-masasiz"));
    masasiz->setFixedSize(160, 88);
    sd->addWidget(masasiz);
    // Occupancy describes the present moment, so an open bill or an occupied table is marked only
    // when the reservation is for today.
    const bool bugunMu = tarih_ == girdi_.bugun;
    for (const KafeSalon &s : girdi_.salonlar) {
        if (s.id != salonId_)
            continue;
        for (const KafeMasa &m : s.masalar) {
            const QList<KafeRezervasyon> oradakiler = masadakiler(m.id);
            QStringList satirlar;
            bool cakisma = false;
            // Each booking adds a line with its time and name, and one clash is enough to mark the
            // table.
            for (const KafeRezervasyon &r : oradakiler) {
                satirlar << r.saat + QLatin1Char(' ') + r.ad;
                cakisma = cakisma || cakisir(r);
            }
            const qint64 id = m.id;
            // A table is marked as too small when its capacity is known and below the party: 2
            // seats for 4 guests are marked, 4 for 4 are not, and a capacity of 0 is not judged.
            // None of the marks stops the table from being chosen.
            auto *k =
                new KafeRezMasaKutusu({.ad = m.ad,
                                       .kapasite = m.kapasite,
                                       .secili = m.id == masaId_,
                                       .cakisma = cakisma,
                                       .kisa = m.kapasite > 0 && m.kapasite < kisi_,
                                       .dolu = bugunMu && (m.adisyon || m.durum == KafeMasaDurumu::dolu),
                                       .satirlar = satirlar,
                                       .tikla = kfBagli(ben, &KafeRezervasyonFormu::masaSec, id)});
            k->setObjectName(QStringLiteral("rez-form-masa-%1").arg(m.id));
            k->setFixedSize(160, 88);
            sd->addWidget(k);
        }
    }
    alan->setWidget(izgara);
    d->addWidget(alan);
    QHBoxLayout *ld = nullptr;
    QWidget *lejant = satirKutusu(&ld);
    for (const auto &[etiket, ton] : {std::pair{QStringLiteral("O gün rezervasyonlu"), kfTonMor},
                                      std::pair{QStringLiteral("2 saat içinde çakışma"), kfTonTehlike},
                                      std::pair{QStringLiteral("Şu an dolu"), kfTonMasaDolu}}) {
        ld->addWidget(new KfRozet({.metin = etiket, .ton = ton, .nokta = true}));
    }
    ld->addStretch(1);
    d->addWidget(lejant);
    // The table has no label among hataYazilari_, so its error is drawn here. kaydet relies on
    // this when it counts "masa_id" as shown at a field.
    const QString masaHatasi = alanHatalari_.value(QStringLiteral("masa_id"));
    if (!masaHatasi.isEmpty()) {
        auto *h = kafe::kfYaziYap(masaHatasi, 12, QFont::DemiBold, kfTonTehlike.on);
        h->setObjectName(QStringLiteral("rez-form-hata-masa_id"));
        d->addWidget(h);
    }
}

// Collects the form's present values. An unreadable time becomes an empty text, which kaydet rules
// out by checking first. The hall goes along only without a table: table 12 in hall 3 gives masaId
// 12 and salonId 0, while no table gives masaId 0 and salonId 3.
KafeRezGovde KafeRezervasyonFormu::govde() const {
    return KafeRezGovde{.ad = ad_->metin(),
                        .telefon = tel_->metin(),
                        .tarih = tarih_,
                        .saat = kfSaatNormalle(saat_->metin()).value_or(QString()),
                        .kisi = kisi_,
                        .masaId = masaId_,
                        .salonId = masaId_ < 1 ? salonId_ : 0,
                        .not_ = not_->metin(),
                        .durum = durum_};
}

// Checks, sends and then reports through kaydedildi or the error texts. kaydediliyor_ is set
// before the first wait, so a second press during a save returns at once.
QCoro::Task<> KafeRezervasyonFormu::kaydet() {
    if (kaydediliyor_)
        co_return;
    // The messages already stand at their fields by now, so only the fact that there is one
    // matters here.
    if (yerelDogrula())
        co_return;
    // Reading the optional directly relies on the check above, which has refused a time that
    // cannot be normalised.
    saat_->metinAyarla(*kfSaatNormalle(saat_->metin()));
    // A copy taken before the wait: what the user changes in the form afterwards does not reach
    // the write in progress.
    const KafeRezGovde g = govde();
    const bool yeni = !girdi_.mevcut;
    const qint64 id = yeni ? 0 : girdi_.mevcut->id;
    kaydediliyor_ = true;
    Q_EMIT kaydediliyorDegisti(true);
    genelHata_.clear();
    genelHataYazisi_->hide();
    QPointer<KafeRezervasyonFormu> ben(this);
    KafeRezervasyonIstemci *istemci = &istemci_;
    // The write itself, for kfRezYaz to call with the request id and the zorla flag it decides on.
    // It captures the client, the body and the id by value and does not touch the form.
    std::function<QCoro::Task<KafeRezYazmaSonucu>(QString, bool)> eylem = [istemci, g, yeni,
                                                                           id](QString istekId, bool zorla) {
        return yeni ? istemci->olustur(g, std::move(istekId), zorla)
                    : istemci->guncelle(id, g, std::move(istekId), zorla);
    };
    // Lets kfRezYaz switch the busy state while it works, and does nothing once the form is gone.
    std::function<void(bool)> mesgul = [ben](bool m) {
        if (ben) {
            ben->kaydediliyor_ = m;
            Q_EMIT ben->kaydediliyorDegisti(m);
        }
    };
    const std::optional<Json> beden(g.json(yeni, false));
    // The memory belongs to the form and not to this call, so it lasts from one save attempt to
    // the next.
    KafeRezYazimHafizasi *hafiza = &hafiza_;
    const KafeRezYazAyari ayar = yazAyari_;
    QCoro::Task<IstekYaniti<std::optional<KafeRezYazmaSonucu>>> gorev =
        yanitiBekle(kfRezYaz<KafeRezYazmaSonucu>(this, eylem, mesgul, hafiza, beden, ayar));
    const auto [yazilan, hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    ben->kaydediliyor_ = false;
    Q_EMIT ben->kaydediliyorDegisti(false);
    if (!hata) {
        const std::optional<KafeRezYazmaSonucu> &s = *yazilan;
        // Neither an error nor a result: nothing is reported as saved, and the form stays open
        // with its input.
        if (!s)
            co_return;
        *ben->sonuc_ = *s;
        // Sent after the result is stored, because the window closes on this signal and
        // kafeRezervasyonFormuAc then reads that result.
        Q_EMIT ben->kaydedildi();
        co_return;
    }
    // From here on the server's field errors take the place of the local ones, so a corrected
    // field does not keep an old message.
    ben->alanHatalari_.clear();
    QStringList kalan;
    bool alanda = false;
    // Sorts the messages by whether the form has a place for them. With errors for "ad" and
    // "durum", the first appears under the name and the second goes to the line below the form, as
    // no label is kept for "durum".
    for (const auto &[k, v] : kfRezAlanHatalari(hata)) {
        ben->alanHatalari_.insert(k, v);
        if (v.isEmpty())
            continue;
        if (ben->hataYazilari_.contains(k) || k == u"masa_id")
            alanda = true;
        else
            kalan << v;
    }
    // The errors stand under their fields; the line under the form says only what no field took,
    // or the answer's own text when no field took any.
    ben->genelHata_ = alanda ? kalan.join(u'\n') : kfRezHataMetni(hata);
    ben->genelHataYazisi_->metinAyarla(QStringLiteral("⚠ ") + ben->genelHata_);
    ben->genelHataYazisi_->setVisible(!ben->genelHata_.isEmpty());
    // "Listeyi yenile": the chosen day is read again, so its tables show whether the
    // uncertain write landed; the next save of the same body goes under the same id.
    if (KafeHata::den(hata).belirsiz()) {
        // gunuYukle returns at once for a day it already holds, so the day has to be forgotten
        // first. The redraw below then shows the waiting mark.
        ben->gunler_.remove(ben->tarih_);
        ben->gunHatalari_.remove(ben->tarih_);
        ben->gunuYukle(ben->tarih_);
    }
    ben->solCiz();
    ben->sagCiz();
}

// Opens the form in its window and waits until that closes. Returns the saved result, or nothing
// when the window was left without saving.
QCoro::Task<std::optional<KafeRezYazmaSonucu>>
kafeRezervasyonFormuAc(QWidget *baglam, KafeRezervasyonIstemci &istemci, KafeRezervasyonFormu::Girdi girdi) {
    const bool yeni = !girdi.mevcut;
    QString alt = QStringLiteral("Ad, saat ve kişi yeter; masa sonra da atanabilir.");
    // The subtitle of an edit is the reservation's number and state, or the state alone without a
    // number. It has to be made before girdi is moved into the form.
    if (!yeni)
        alt = (girdi.mevcut->no.isEmpty() ? QString() : girdi.mevcut->no + QStringLiteral(" · ")) +
              girdi.mevcut->durumEtiketi();
    auto *form = new KafeRezervasyonFormu(istemci, std::move(girdi));
    const QSize ekran = baglam ? baglam->window()->size() : QSize(1400, 860);
    // Keeps room for the window's own parts around the form: a height of 700 gives 450, 860 gives
    // 610 and is cut to 600, and 600 gives 350 and is raised to 380. The width below follows the
    // same idea, with 800 giving 720 and 1400 held at 940.
    form->setMinimumHeight(std::clamp(ekran.height() - 250, 380, 600));
    // Shared with the form and fetched before the window opens, so that the result can still be
    // read after the form has been destroyed with its window.
    const std::shared_ptr<std::optional<KafeRezYazmaSonucu>> sonuc = form->sonuc();
    auto *pencere = new DpxFormPenceresi(
        {.baslik = yeni ? QStringLiteral("Yeni rezervasyon") : QStringLiteral("Rezervasyonu düzenle"),
         .govde = form,
         .enFazlaGenislik = qreal(std::min(940, ekran.width() - 80)),
         .birincilEtiket = yeni ? QStringLiteral("Rezervasyonu kaydet") : QStringLiteral("Kaydet"),
         .ctrlEnterKaydeder = true,
         .altBaslik = alt});
    pencere->setObjectName(QStringLiteral("rez-form-penceresi"));
    pencere->vazgecDugmesi()->setObjectName(QStringLiteral("rez-form-vazgec"));
    pencere->birincilDugme()->setObjectName(QStringLiteral("rez-form-kaydet"));
    // Leaves saving by key to the window, whose kaydetIstendi signal is connected below.
    form->kaydetTusunuBirak();
    QPointer<KafeRezervasyonFormu> f(form);
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, form, [f] {
        if (f && !f->kaydediliyor())
            f->kaydet();
    });
    // Passes the busy state on to the window for the length of a save.
    QObject::connect(form, &KafeRezervasyonFormu::kaydediliyorDegisti, pencere,
                     &DpxFormPenceresi::mesgulAyarla);
    const QPointer<DpxFormPenceresi> p(pencere);
    QObject::connect(form, &KafeRezervasyonFormu::kaydedildi, pencere, [p] {
        if (p)
            p->bitir(true);
    });
    // Lets the window ask whether there are unsaved changes; a form already gone counts as having
    // none.
    pencere->kirliIslevAyarla([f] { return f && f->kirli(); });
    co_await formPenceresiAc(baglam, pencere);
    co_return *sonuc;
}

} // namespace tarvix
