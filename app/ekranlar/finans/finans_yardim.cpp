/*
 * Date, amount and notice helpers the finance screens share. Day counts and month lists take today
 * from one replaceable clock, so setting it moves them all together. Reading an amount, judging it
 * and writing it back into a field start from the same rule and differ in whether a minus is
 * allowed. After a write, the wording of the server's message decides between a warning window
 * that is waited for and a plain notice.
 */
#include "app/ekranlar/finans/finans_yardim.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/finans_istemci.h"
#include "app/ekranlar/finans/ortak/fin_cekmece.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/kit/dpx_bildirim.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace tarvix {

namespace {

// The one clock slot. As a function-local static it is built on first use, so it is ready
// whichever file asks first. An empty function means the system clock.
std::function<QDateTime()> &saat() {
    static std::function<QDateTime()> s;
    return s;
}

// Index 0 is January, so a calendar month is lowered by one before the lookup.
const QStringList &ayAdlari() {
    static const QStringList k{QStringLiteral("Ocak"),   QStringLiteral("Şubat"),   QStringLiteral("Mart"),
                               QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),   QStringLiteral("Haziran"),
                               QStringLiteral("Temmuz"), QStringLiteral("Ağustos"), QStringLiteral("Eylül"),
                               QStringLiteral("Ekim"),   QStringLiteral("Kasım"),   QStringLiteral("Aralık")};
    return k;
}

} // namespace

// Applies to the whole process until set again; an empty function brings the system time back.
void finSaatAyarla(std::function<QDateTime()> s) {
    saat() = std::move(s);
}

// The slot is tested before it is called, since calling an empty std::function throws.
QDate finBugun() {
    return (saat() ? saat()() : QDateTime::currentDateTime()).date();
}

// The time of day is dropped, so finKalanGun counts calendar days: at 23:50, something due at
// 00:30 the next day is one day away, not zero.
std::optional<QDate> finGunOku(const QString &metin) {
    const std::optional<QDateTime> t = crTarihOku(metin.trimmed());
    if (!t)
        return std::nullopt;
    return t->date();
}

std::optional<int> finKalanGun(const QString &metin) {
    const std::optional<QDate> g = finGunOku(metin);
    if (!g)
        return std::nullopt;
    return int(finBugun().daysTo(*g));
}

QString finKalanMetni(int gun) {
    if (gun == 0)
        return QStringLiteral("Bugün");
    if (gun == 1)
        return QStringLiteral("Yarın");
    // Widened before the sign is turned, because the negative of the smallest int does not fit an
    // int.
    if (gun < 0)
        return QString::number(-qint64(gun)) + QStringLiteral(" gün geçti");
    return QString::number(gun) + QStringLiteral(" gün kaldı");
}

// "2024-03" splits into "2024" and "03", which gives index 2, "Mart 2024". "2024-13" fails the
// range test and "2024" has no second part, so both come back unchanged. Parts after the second
// are ignored.
QString finAyAdi(const QString &anahtar) {
    const QStringList p = anahtar.split(u'-');
    if (p.size() < 2)
        return anahtar;
    bool ok = false;
    const int ay = p[1].toInt(&ok);
    if (!ok || ay < 1 || ay > 12)
        return anahtar;
    return ayAdlari()[ay - 1] + u' ' + p[0];
}

QStringList finSonAylar(int adet) {
    QStringList sonuc;
    const QDate bugun = finBugun();
    // Each key is counted from this same first day: in January 2024, i = 1 gives "2023-12". An
    // adet of zero or less gives an empty list.
    const QDate ilk(bugun.year(), bugun.month(), 1);
    for (int i = 0; i < adet; ++i)
        sonuc << ilk.addMonths(-i).toString(QStringLiteral("yyyy-MM"));
    return sonuc;
}

DpxSayiKurali finTutarKurali(bool eksi, QString birim) {
    DpxSayiKurali k;
    k.nokta = DpxNokta::ondalik;
    // A third decimal (a rate worked out elsewhere and pasted) is rounded to the kuruş, not
    // refused; the field's line shows the amount that will be saved.
    k.fazlaOndalik = DpxFazlaOndalik::yuvarla;
    k.birim = std::move(birim);
    // Only the lower bound moves; without eksi the rule keeps the bound it was created with.
    if (eksi)
        k.enAz = -1e12;
    return k;
}

// An empty text and a readable amount that is not above zero get the same sentence; a refused text
// gets the reader's own.
std::optional<QString> finTutarHatasi(const QString &metin) {
    const DpxSayiOkumasi o = dpxSayiCoz(metin, finTutarKurali());
    if (o.tamam() && o.deger > 0)
        return std::nullopt;
    if (o.tamam() || o.bos())
        return QStringLiteral("Tutar sıfırdan büyük olmalı.");
    return o.hata;
}

std::optional<double> finTutarCoz(const QString &metin, bool eksi) {
    return dpxSayiOku(metin, finTutarKurali(eksi));
}

QString finTutarGirdisi(double tutar) {
    // The form a field takes once left (finTutarAlanMetni), so that a field opened over a record
    // and left unchanged keeps its text and the form stays clean.
    return tutar == 0 ? QString() : finTutarAlanMetni(tutar);
}

QString finTutarAlanMetni(double tutar) {
    return dpxSayiAlanMetni(tutar, finTutarKurali(true));
}

// The first account marked as default wins if several are. With two accounts and none marked, no
// guess is made and the result is 0.
qint64 finVarsayilanHesap(const QList<FinHesapSecenegi> &hesaplar) {
    for (const FinHesapSecenegi &h : hesaplar)
        if (h.varsayilan)
            return h.id;
    return hesaplar.size() == 1 ? hesaplar.front().id : 0;
}

QString finBelirsizBakiyeMetni(double bakiye) {
    return QStringLiteral("Güncel bakiye: ") + crPara(bakiye) +
           QStringLiteral(" (sonucu belirsiz işlem bu bakiyeye yansımış olabilir)");
}

QString finHesapTipEtiketi(const QString &tip) {
    if (tip.isEmpty() || tip == u"kasa")
        return QStringLiteral("Kasa");
    if (tip == u"banka")
        return QStringLiteral("Banka");
    if (tip == u"pos")
        return QStringLiteral("POS");
    if (tip == u"kredi_karti")
        return QStringLiteral("Kredi Kartı");
    return tip;
}

std::optional<std::chrono::milliseconds> finYenidenDene(int deneme, std::exception_ptr hata) {
    return ModulAktarim::okumaTekrari(deneme, std::move(hata));
}

// Looks for these word parts anywhere in the lower-cased message, so rewording a server message
// can turn a window into a notice. The literals are read as UTF-8, as Latin-1 would garble the ş
// and the ı.
bool finUyariKritik(const QString &mesaj) {
    const QString k = crKucuk(mesaj);
    for (const char *s : {"işlenmedi", "işlenemedi", "yazılamadı", "eksiye"})
        if (k.contains(QString::fromUtf8(s)))
            return true;
    return false;
}

// The strings come by value, so the coroutine still owns them while the warning window is open. On
// the notice path a message equal to the title is left out: title and message "Kaydedildi" with
// alt "3 kayıt" show only "3 kayıt" below the title.
QCoro::Task<> finSonucBildir(QWidget *baglam, QString baslik, QString mesaj, QString alt) {
    if (!mesaj.isEmpty() && finUyariKritik(mesaj)) {
        co_await finUyariPenceresi(baglam, baslik, mesaj);
        co_return;
    }
    QStringList ikinci;
    if (!mesaj.isEmpty() && mesaj != baslik)
        ikinci << mesaj;
    if (!alt.isEmpty())
        ikinci << alt;
    dpxBildirim(baglam, baslik, {.alt = ikinci.join(QStringLiteral(" · "))});
}

void finSonra(QWidget *baglam, std::function<void()> eylem) {
    QPointer<QWidget> b = baglam;
    // The widget is the timer's context, so Qt drops the call if it is destroyed first. The zero
    // delay lets the running handler return before the action starts.
    QTimer::singleShot(0, baglam, [b, eylem = std::move(eylem)] {
        if (b && eylem)
            eylem();
    });
}

} // namespace tarvix
