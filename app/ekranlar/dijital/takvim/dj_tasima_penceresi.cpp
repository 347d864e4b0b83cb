/*
 * Lets the user give a post a new publish time and hands that time back to the caller. The rules
 * sit in a plain value struct that is given the current time: it derives the start values and
 * judges the choice on confirming. The widget holds one such struct, lets the selectors and the
 * date picker write into it, and clears the shown error on each change. sor() wraps the widget in
 * an editor window and awaits the result; a refused time leaves the window open with the error, an
 * accepted one ends it.
 */
#include "app/ekranlar/dijital/takvim/dj_tasima_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/gun_basligi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tarih_sor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

// The word spoken last for a number 0 … 59, as the dative suffix needs it.
QString sonKelime(int sayi) {
    static const char *const kBirler[] = {"",    "bir",  "iki",  "üç",    "dört",
                                          "beş", "altı", "yedi", "sekiz", "dokuz"};
    static const char *const kOnlar[] = {"", "on", "yirmi", "otuz", "kırk", "elli"};
    if (sayi == 0)
        return QStringLiteral("sıfır");
    if (sayi % 10 != 0)
        return QString::fromUtf8(kBirler[sayi % 10]);
    return QString::fromUtf8(kOnlar[std::min(sayi / 10, 5)]);
}

QString ikiHane(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Shared by baslangic() and hata(), so the suggested start time and the check on confirming use
// the same margin.
constexpr qint64 kEnAzIleriSn = 120;

} // namespace

// The suffix follows the last spoken word, which is the minute's unless the minute is 0. A final
// vowel adds a "y", and the last vowel decides between "a" and "e": 16:00 ends in "altı" and gives
// "'ya", 10:20 ends in "yirmi" and gives "'ye", 09:05 ends in "beş" and gives "'e".
QString saatYonelme(int saat, int dakika) {
    const QString kelime = sonKelime(dakika > 0 ? dakika : saat);
    static const QString kUnluler = QStringLiteral("aıoueiöü");
    static const QString kKalin = QStringLiteral("aıou");
    QString ek = QStringLiteral("'");
    if (!kelime.isEmpty() && kUnluler.contains(kelime.back()))
        ek += u'y';
    QChar sonUnlu;
    for (const QChar c : kelime)
        if (kUnluler.contains(c))
            sonUnlu = c;
    ek += kKalin.contains(sonUnlu) ? u'a' : u'e';
    return ek;
}

QString zamanMetni(const QDateTime &zaman) {
    const QDateTime y = zaman.toLocalTime();
    // The year is not padded, the other parts are: 7 March 2025, 9:05 gives "2025-03-07 09:05".
    return QStringLiteral("%1-%2-%3 %4:%5")
        .arg(y.date().year())
        .arg(ikiHane(y.date().month()), ikiHane(y.date().day()), ikiHane(y.time().hour()),
             ikiHane(y.time().minute()));
}

TasimaDegerleri TasimaDegerleri::baslangic(const std::optional<QDateTime> &mevcut, bool gunSabit,
                                           const QString &saatMetni, const QDateTime &simdi) {
    TasimaDegerleri d;
    const QDate bugun = simdi.date();
    // Without a valid time gun stays empty, and hata() then asks for a day. A fixed day is kept
    // even when it is past; a free one is raised to today.
    if (mevcut && mevcut->isValid()) {
        d.gun = mevcut->toLocalTime().date();
        if (!gunSabit && *d.gun < bugun)
            d.gun = bugun;
    }
    // Anchored only at the start, so "14:30:00" reads as 14:30. The minute needs two digits: "9:5"
    // does not match and leaves 12:00. Numbers out of range are clamped, "29:75" to 23:59.
    static const QRegularExpression kDesen(QStringLiteral("^(\\d{1,2}):(\\d{2})"));
    const QRegularExpressionMatch m = kDesen.match(saatMetni.trimmed());
    if (m.hasMatch()) {
        d.saat = std::clamp(m.captured(1).toInt(), 0, 23);
        d.dakika = std::clamp(m.captured(2).toInt(), 0, 59);
    }
    // At 14:20 a start of 14:21 lies before 14:22 and becomes 15:00. From 23:00 on the day has no
    // later full hour, so the time stays as it is and hata() judges it on confirming.
    if (d.gun && *d.gun == bugun &&
        QDateTime(*d.gun, QTime(d.saat, d.dakika)) < simdi.addSecs(kEnAzIleriSn) &&
        simdi.time().hour() < 23) {
        d.saat = simdi.time().hour() + 1;
        d.dakika = 0;
    }
    return d;
}

QList<int> TasimaDegerleri::dakikalar(int baslangicDakika) {
    QList<int> l;
    for (int m = 0; m < 60; m += 5)
        l << m;
    // Keeps the start minute among the choices: 37 is appended here, and the sort puts it between
    // 35 and 40.
    if (!l.contains(baslangicDakika))
        l << baslangicDakika;
    std::sort(l.begin(), l.end());
    return l;
}

std::optional<QDateTime> TasimaDegerleri::zaman() const {
    if (!gun)
        return std::nullopt;
    return QDateTime(*gun, QTime(saat, dakika));
}

QString TasimaDegerleri::hata(const QDateTime &simdi) const {
    const std::optional<QDateTime> z = zaman();
    if (!z)
        return TasimaPenceresi::kGunSecin;
    // Strictly less, so exactly 120 s ahead is accepted. At 14:28:30 the limit is 14:30:30: 14:30
    // is refused and 14:31 passes.
    if (*z < simdi.addSecs(kEnAzIleriSn))
        return TasimaPenceresi::kCokYakin;
    return {};
}

// The day counts as fixed only when there is a valid one; otherwise the picker button is built,
// since an empty fixed day could never be filled.
TasimaPenceresi::TasimaPenceresi(std::optional<QDateTime> mevcut, bool gunSabit, QString saatMetni,
                                 TasimaDegerleri::Saat saat, QWidget *ust)
    : QWidget(ust), saat_(std::move(saat)), gunSabit_(gunSabit && mevcut && mevcut->isValid()) {
    setObjectName(QStringLiteral("djTasimaPenceresi"));
    d_ = TasimaDegerleri::baslangic(mevcut, gunSabit_, saatMetni, simdi());
    ilk_ = d_;

    auto *duzen = dpxDikeyDuzen(this, 10);
    auto *aciklama =
        new QLabel(QStringLiteral("Gönderi seçtiğiniz gün ve saatte yayın sırasına alınır."), this);
    aciklama->setWordWrap(true);
    aciklama->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(Tema::Palet::gri500).name()));
    duzen->addWidget(aciklama);

    auto *gunBaslik = new QLabel(QStringLiteral("Gün"), this);
    gunBaslik->setStyleSheet(QStringLiteral("font-weight: 600;"));
    duzen->addWidget(gunBaslik);
    if (gunSabit_) {
        gunKutusu_ = new QLabel(this);
        gunKutusu_->setObjectName(QStringLiteral("djTasimaGunu"));
        gunKutusu_->setStyleSheet(
            QStringLiteral("background: %1; border: 1px solid %2; border-radius: 8px; "
                           "padding: 7px 10px;")
                .arg(QColor(Tema::Palet::gri50).name(), QColor(Tema::Palet::gri200).name()));
        duzen->addWidget(gunKutusu_);
    } else {
        gunDugmesi_ = new DpxDugme({.simge = {0xF133, IkonStili::Dolu}}, this);
        gunDugmesi_->setObjectName(QStringLiteral("djTasimaGunu"));
        QPointer<TasimaPenceresi> ben(this);
        gunDugmesi_->setEylem([ben] {
            if (ben)
                ben->gunSec();
        });
        duzen->addWidget(gunDugmesi_, 0, Qt::AlignLeft);
    }
    gunYaz();

    auto *saatBaslik = new QLabel(QStringLiteral("Saat"), this);
    saatBaslik->setStyleSheet(QStringLiteral("font-weight: 600;"));
    duzen->addWidget(saatBaslik);
    auto *saatSatiri = dpxYatayDuzen(nullptr, 6);
    QList<DpxSecenek<int>> saatler;
    for (int h = 0; h < 24; ++h)
        saatler << DpxSecenek<int>{h, ikiHane(h)};
    // The callbacks reach hataKutusu_ through hataGoster(), which does not test it for null, so
    // they may run only once the label below has been created.
    saatSecici_ = new DpxSecici<int>(
        d_.saat, saatler,
        [this](const int &h) {
            d_.saat = h;
            degisti_ = true;
            hataGoster({});
        },
        this);
    saatSecici_->setObjectName(QStringLiteral("djTasimaSaati"));
    QList<DpxSecenek<int>> dakikalar;
    for (const int m : TasimaDegerleri::dakikalar(d_.dakika))
        dakikalar << DpxSecenek<int>{m, ikiHane(m)};
    dakikaSecici_ = new DpxSecici<int>(
        d_.dakika, dakikalar,
        [this](const int &m) {
            d_.dakika = m;
            degisti_ = true;
            hataGoster({});
        },
        this);
    dakikaSecici_->setObjectName(QStringLiteral("djTasimaDakikasi"));
    saatSatiri->addWidget(saatSecici_);
    saatSatiri->addWidget(new QLabel(QStringLiteral(":"), this));
    saatSatiri->addWidget(dakikaSecici_);
    saatSatiri->addStretch(1);
    duzen->addLayout(saatSatiri);

    hataKutusu_ = new QLabel(this);
    hataKutusu_->setObjectName(QStringLiteral("djTasimaHatasi"));
    hataKutusu_->setWordWrap(true);
    hataKutusu_->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid %2; color: %3; border-radius: 8px; "
                       "padding: 8px 10px;")
            .arg(QColor(Tema::Palet::kirmizi50).name(), QColor(Tema::Palet::kirmizi200).name(),
                 QColor(Tema::Palet::kirmizi700).name()));
    hataKutusu_->hide();
    duzen->addWidget(hataKutusu_);
}

// Read anew on each call, so a window left open for a while is checked against the moment of
// confirming, not of opening.
QDateTime TasimaPenceresi::simdi() const {
    return saat_ ? saat_() : QDateTime::currentDateTime();
}

void TasimaPenceresi::gunYaz() {
    const QString metin =
        d_.gun ? gunBasligi(*d_.gun) : (gunSabit_ ? QStringLiteral("—") : QStringLiteral("Gün seçin"));
    if (gunKutusu_)
        gunKutusu_->setText(metin);
    if (gunDugmesi_)
        gunDugmesi_->setEtiket(metin);
}

void TasimaPenceresi::hataGoster(const QString &hata) {
    hata_ = hata;
    hataKutusu_->setText(hata);
    hataKutusu_->setVisible(!hata.isEmpty());
}

// Does not check the range: gunSec() limits the picker to today through 365 days on, and hata()
// refuses a past day on confirming.
void TasimaPenceresi::gunAyarla(const QDate &gun) {
    if (gunSabit_)
        return;
    d_.gun = gun;
    degisti_ = true;
    hataGoster({});
    gunYaz();
}

std::optional<QDateTime> TasimaPenceresi::devam() {
    const QString h = d_.hata(simdi());
    if (!h.isEmpty()) {
        hataGoster(h);
        return std::nullopt;
    }
    // hata() found nothing, so a day is set and z holds a value. Without a pencere_, which sor()
    // sets, the close goes through the widget itself.
    const std::optional<QDateTime> z = d_.zaman();
    if (pencere_)
        pencere_->bitir(*z);
    else
        dpxDiyalogKapat(this, *z);
    return z;
}

QCoro::Task<> TasimaPenceresi::gunSec() {
    QPointer<TasimaPenceresi> ben(this);
    const QDate bugun = simdi().date();
    const QDate acilis = d_.gun && *d_.gun >= bugun ? *d_.gun : bugun;
    const QDate enFazla = bugun.addDays(365);
    // The widget may be destroyed while the picker is open, so after the wait it is reached only
    // through ben.
    const std::optional<QDate> secilen = co_await dpxTarihSor(this, acilis, bugun, enFazla);
    if (ben && secilen)
        ben->gunAyarla(*secilen);
}

QCoro::Task<std::optional<QDateTime>> TasimaPenceresi::sor(QWidget *baglam, std::optional<QDateTime> mevcut,
                                                           bool gunSabit, QString saatMetni,
                                                           TasimaDegerleri::Saat saat) {
    auto *icerik = new TasimaPenceresi(std::move(mevcut), gunSabit, std::move(saatMetni), std::move(saat));
    QPointer<TasimaPenceresi> ic(icerik);
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Yeni yayın zamanı"),
                                          .govde = icerik,
                                          .enFazlaGenislik = 400,
                                          .birincilEtiket = QStringLiteral("Devam")});
    icerik->pencere_ = pencere;
    // A day or time picked is the input a close would drop.
    pencere->kirliIslevAyarla([ic] { return ic && ic->degisti(); });
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, icerik, [ic] {
        if (ic)
            ic->devam();
    });
    FormPenceresiAyari soru;
    soru.soruMetni = QStringLiteral("Seçtiğiniz gün ve saat kaydedilmeden kapanır.");
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere, std::move(soru));
    // A result that is not a valid time counts as no choice. canConvert() looks only at the type,
    // so a string would pass it; isValid() then rejects text that gives no real time.
    if (!sonuc.canConvert<QDateTime>() || !sonuc.toDateTime().isValid())
        co_return std::nullopt;
    co_return sonuc.toDateTime();
}

} // namespace tarvix
