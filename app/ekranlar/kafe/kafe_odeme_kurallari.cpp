/*
 * Turns keypad keys, typed text and method choices into the state of one payment form, and that
 * state into the payments of a close. Amounts stay text in the lines and are read as numbers at
 * each use, so a half-typed "12," can stand in a field. hedef_ and degistir_ decide which field
 * tus() writes to and whether the key replaces its text: selecting a line or a target sets
 * degistir_, typing clears it. Keypad input, method changes and adding or removing lines are
 * refused while kilitli() holds.
 */
#include "app/ekranlar/kafe/kafe_odeme_kurallari.h"

#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <set>

namespace tarvix {

namespace {

int rakamSayisi(const QString &s) {
    return int(std::count_if(s.begin(), s.end(), [](QChar c) { return c.isDigit(); }));
}

double oku(const QString &metin) {
    return ksSayiOku(metin).value_or(0);
}

} // namespace

QString kafeTusUygula(const QString &metin, const QString &tus, bool degistir) {
    if (tus == u"temizle")
        return {};
    // Deleting ignores degistir and shortens the old text: "12,5" becomes "12,". Empty text stays
    // empty.
    if (tus == u"sil")
        return metin.left(std::max<qsizetype>(0, metin.size() - 1));
    const QString taban = degistir ? QString() : metin;
    const bool virgullu = taban.contains(QLatin1Char(','));
    if (tus == u",") {
        if (virgullu)
            return taban;
        return (taban.isEmpty() ? QStringLiteral("0") : taban) + QLatin1Char(',');
    }
    // One or two digits pass, which lets "00" through as one key. An unknown code leaves the text
    // as it was, even when degistir is set.
    static const QRegularExpression rakam(QStringLiteral("^\\d{1,2}$"));
    if (!rakam.match(tus).hasMatch())
        return metin;
    if (!virgullu) {
        // Leading zeros go only while a digit follows them: "0" then "5" gives "5", and "00" on an
        // empty field gives "0".
        static const QRegularExpression bastakiSifir(QStringLiteral("^0+(?=\\d)"));
        QString s = taban + tus;
        s.remove(bastakiSifir);
        // A key that would pass seven digits is refused whole: "00" after "123456" would make
        // eight, so the text stays "123456".
        if (rakamSayisi(s) > 7)
            return taban;
        return s.isEmpty() ? QStringLiteral("0") : s;
    }
    // Counts the free places after the comma. "12,5" has one digit there, so one place is left and
    // "00" adds a single zero: "12,50".
    const int kalan = 2 - int(taban.size() - taban.indexOf(QLatin1Char(',')) - 1);
    if (kalan <= 0)
        return taban;
    return taban + tus.left(kalan);
}

// Works in whole kuruş. For 137,50 k is 13750, and the next multiples of 10, 50, 100, 500 and 1000
// lira are 140, 150, 200, 500 and 1000. The + 1 keeps each multiple strictly above the amount, so
// 150,00 leads to 200 and not to 150. The set sorts the values and merges equal ones; the fixed
// banknotes that are too small drop out in the last loop.
QList<int> kafeHizliNakit(double tutar) {
    const qint64 k = std::llround(ksYuvarla(tutar * 100, 0));
    std::set<qint64> degerler{50, 100, 200, 500, 1000};
    for (qint64 b : {10, 50, 100, 500, 1000})
        degerler.insert(b * (k / (b * 100) + 1));
    QList<int> sonuc;
    for (qint64 v : degerler)
        if (v * 100 > k && sonuc.size() < 5)
            sonuc << int(v);
    return sonuc;
}

// The last person takes what the equal shares leave: 100,00 for three is 10000 / 3 = 3333 kuruş
// each and 10000 - 2 * 3333 = 3334 for the last. The early return for one person or fewer also
// keeps the division away from zero.
std::pair<double, double> kafeKisiBasi(int kisi, double tutar) {
    if (kisi <= 1) {
        const double y = ksYuvarla(tutar);
        return {y, y};
    }
    // Rounds before dividing, because 19.99 * 100 is slightly below 1999 as a double and a plain
    // cast would lose a kuruş.
    const qint64 c = std::llround(tutar * 100);
    const qint64 pay = c / kisi;
    return {double(pay) / 100.0, double(c - (kisi - 1) * pay) / 100.0};
}

// The order of the tests matters. A retry of another payment hides everything else, and an
// uncertain payment shows even when this window did not send it. Sending and result need both
// buAkis and buradaGonderildi, so a window that sent nothing stays on the form.
KafeOdemeGorunumu kafeOdemeGorunumuSec(KafeAkisAsamasi asama, bool buAkis, bool buradaGonderildi,
                                       bool digeriDeniyor) {
    if (digeriDeniyor)
        return KafeOdemeGorunumu::gonderiliyor;
    if (asama == KafeAkisAsamasi::belirsiz)
        return buAkis ? KafeOdemeGorunumu::belirsiz : KafeOdemeGorunumu::digerBelirsiz;
    if (buAkis && buradaGonderildi) {
        if (asama == KafeAkisAsamasi::gonderiliyor)
            return KafeOdemeGorunumu::gonderiliyor;
        if (asama == KafeAkisAsamasi::basarili)
            return KafeOdemeGorunumu::sonuc;
    }
    return KafeOdemeGorunumu::form;
}

double KafeOdemeSatiri::tutarSayi() const {
    return oku(tutar);
}

const QList<KafeOdemeYontemi> &KafeOdemeFormu::yontemler() {
    static const QList<KafeOdemeYontemi> y{KafeOdemeYontemi::nakit,      KafeOdemeYontemi::kart,
                                           KafeOdemeYontemi::yemekKarti, KafeOdemeYontemi::havale,
                                           KafeOdemeYontemi::cari,       KafeOdemeYontemi::diger};
    return y;
}

// Starts with one line that covers the whole sum. The list must never become empty, since
// aktifSatir() and tekYontem() read a line without checking; satirSil() therefore keeps the last
// one.
KafeOdemeFormu::KafeOdemeFormu(double odenecek, std::optional<KafeOdemeYontemi> ilk) : odenecek_(odenecek) {
    const KafeOdemeYontemi y = ilk.value_or(KafeOdemeYontemi::nakit);
    satirlar_ << KafeOdemeSatiri{
        .yontem = y, .tutar = odenecek > 0 ? ksSayi(odenecek) : QString(), .cariId = {}, .cariAdi = {}};
    hedef_ = yontemHedefi(y);
}

KafeOdemeFormu KafeOdemeFormu::satirlarla(double odenecek, QList<KafeOdemeSatiri> satirlar, QString alinan) {
    KafeOdemeFormu f(odenecek, satirlar.isEmpty() ? std::nullopt : std::optional(satirlar.first().yontem));
    if (!satirlar.isEmpty())
        f.satirlar_ = std::move(satirlar);
    f.alinan_ = std::move(alinan);
    return f;
}

// Cash aims the keypad at the received money, because the line's own amount is usually filled in
// already.
KafeOdemeHedefi KafeOdemeFormu::yontemHedefi(KafeOdemeYontemi yontem) const {
    return yontem == KafeOdemeYontemi::nakit ? KafeOdemeHedefi::alinan : KafeOdemeHedefi::tutar;
}

// Rounds the sum once at the end, so the tails of binary fractions do not reach kalan() and the
// comparison in dogrula().
double KafeOdemeFormu::girilen() const {
    double t = 0;
    for (const KafeOdemeSatiri &s : satirlar_)
        t += s.tutarSayi();
    return ksYuvarla(t);
}

double KafeOdemeFormu::kalan() const {
    return ksYuvarla(odenecek_ - girilen());
}

// Less than half a kuruş counts as zero. This also locks the form through kilitli() and makes
// dogrula() succeed with no payments.
bool KafeOdemeFormu::tamamiIkram() const {
    return std::abs(odenecek_) < 0.005;
}

int KafeOdemeFormu::nakitSatiri() const {
    for (int i = 0; i < satirlar_.size(); ++i)
        if (satirlar_.at(i).yontem == KafeOdemeYontemi::nakit)
            return i;
    return -1;
}

std::optional<double> KafeOdemeFormu::alinanSayi() const {
    return ksSayiOku(alinan_);
}

// Compares the received money with the cash line alone, not with the whole bill: 300 due as 200 by
// card and 100 in cash, with 200 received, gives 100 back.
double KafeOdemeFormu::paraUstuTahmini() const {
    const int n = nakitSatiri();
    const std::optional<double> r = alinanSayi();
    if (n < 0 || !r)
        return 0;
    const double ustu = ksYuvarla(*r - satirlar_.at(n).tutarSayi());
    return ustu > 0 ? ustu : 0;
}

bool KafeOdemeFormu::alinanaYazar() const {
    return hedef_ == KafeOdemeHedefi::alinan && aktifSatir().yontem == KafeOdemeYontemi::nakit;
}

QString KafeOdemeFormu::satirAltMetni(int i) const {
    const KafeOdemeSatiri &s = satirlar_.at(i);
    if (s.yontem != KafeOdemeYontemi::nakit || i != nakitSatiri())
        return {};
    const std::optional<double> r = alinanSayi();
    const double tutar = s.tutarSayi();
    // The 0.004 margin is below half a kuruş, so rounding noise does not show as change. A missing
    // or too small received sum also reads as the exact amount here.
    if (!r || !(*r > tutar + 0.004))
        return QStringLiteral("Tam tutar");
    return QStringLiteral("Alınan ") + kfPara(*r) + QStringLiteral(" · üstü ") +
           kfPara(ksYuvarla(*r - tutar));
}

void KafeOdemeFormu::satirSec(int i) {
    if (i < 0 || i >= satirlar_.size() || i == aktif_)
        return;
    aktif_ = i;
    // The received-money target survives only a move to a cash line; on other lines the keypad
    // writes the amount.
    hedef_ = satirlar_.at(i).yontem == KafeOdemeYontemi::nakit && hedef_ == KafeOdemeHedefi::alinan
                 ? KafeOdemeHedefi::alinan
                 : KafeOdemeHedefi::tutar;
    degistir_ = true;
}

// Replaces all lines by one over the whole sum. The first line's customer is carried along, so
// switching from cari to card and back does not lose the choice.
void KafeOdemeFormu::tekYontem(KafeOdemeYontemi yontem) {
    if (kilitli())
        return;
    satirlar_ = {KafeOdemeSatiri{.yontem = yontem,
                                 .tutar = ksSayi(odenecek_),
                                 .cariId = satirlar_.first().cariId,
                                 .cariAdi = satirlar_.first().cariAdi}};
    aktif_ = 0;
    hedef_ = yontemHedefi(yontem);
    degistir_ = true;
    hata_.reset();
}

// Changes the method of the active line and keeps its amount. Only cash and cari may not occur
// twice; two card lines, for example, are allowed.
void KafeOdemeFormu::yontemDegistir(KafeOdemeYontemi yontem) {
    if (kilitli())
        return;
    for (int i = 0; i < satirlar_.size(); ++i) {
        if (i == aktif_ || satirlar_.at(i).yontem != yontem)
            continue;
        if (yontem == KafeOdemeYontemi::nakit) {
            hata_ =
                QStringLiteral("En çok bir nakit satırı olabilir: nakit satırını seçip tutarını değiştirin.");
            return;
        }
        if (yontem == KafeOdemeYontemi::cari) {
            hata_ = QStringLiteral("Tek adisyonda tek cari (veresiye) satırı olabilir.");
            return;
        }
    }
    satirlar_[aktif_].yontem = yontem;
    hedef_ = yontemHedefi(yontem);
    degistir_ = true;
    hata_.reset();
}

void KafeOdemeFormu::yontemKarti(KafeOdemeYontemi yontem) {
    if (satirlar_.size() == 1)
        tekYontem(yontem);
    else
        yontemDegistir(yontem);
}

// Takes the first method in yontemler() order that no line uses, or card when all are in use, and
// fills in what is left: 300 due with 200 in cash adds a card line of 100. With nothing left the
// amount starts empty.
void KafeOdemeFormu::satirEkle() {
    if (!satirEklenebilir())
        return;
    KafeOdemeYontemi yeni = KafeOdemeYontemi::kart;
    for (KafeOdemeYontemi y : yontemler())
        if (std::none_of(satirlar_.begin(), satirlar_.end(),
                         [y](const KafeOdemeSatiri &s) { return s.yontem == y; })) {
            yeni = y;
            break;
        }
    const double k = kalan();
    satirlar_ << KafeOdemeSatiri{
        .yontem = yeni, .tutar = k > 0 ? ksSayi(k) : QString(), .cariId = {}, .cariAdi = {}};
    aktif_ = int(satirlar_.size()) - 1;
    hedef_ = KafeOdemeHedefi::tutar;
    degistir_ = true;
    hata_.reset();
}

void KafeOdemeFormu::satirSil(int i) {
    if (kilitli() || satirlar_.size() < 2 || i < 0 || i >= satirlar_.size())
        return;
    satirlar_.removeAt(i);
    if (i < aktif_)
        --aktif_;
    else if (i == aktif_)
        aktif_ = std::min(aktif_, int(satirlar_.size()) - 1);
    if (aktifSatir().yontem != KafeOdemeYontemi::nakit)
        hedef_ = KafeOdemeHedefi::tutar;
    hata_.reset();
}

void KafeOdemeFormu::cariSec(int i, qint64 id, const QString &ad) {
    if (i < 0 || i >= satirlar_.size())
        return;
    satirlar_[i].cariId = QString::number(id);
    satirlar_[i].cariAdi = ad;
    hata_.reset();
}

void KafeOdemeFormu::tus(const QString &kod) {
    if (kilitli())
        return;
    if (alinanaYazar())
        alinan_ = kafeTusUygula(alinan_, kod, degistir_);
    else
        satirlar_[aktif_].tutar = kafeTusUygula(satirlar_.at(aktif_).tutar, kod, degistir_);
    // Cleared after the first key, so "1" replaces the old text and a following "0" appends to
    // give "10".
    degistir_ = false;
    hata_.reset();
}

void KafeOdemeFormu::hedefSec(KafeOdemeHedefi hedef) {
    if (hedef == hedef_)
        return;
    if (hedef == KafeOdemeHedefi::alinan && aktifSatir().yontem != KafeOdemeYontemi::nakit)
        return;
    hedef_ = hedef;
    degistir_ = true;
}

// Fills the received money, not the line's amount, and makes the cash line active. Without a value
// it takes that line's own amount, so there is no change to give.
void KafeOdemeFormu::hizliNakit(std::optional<double> deger) {
    const int n = nakitSatiri();
    if (kilitli() || n < 0)
        return;
    alinan_ = ksSayi(deger.value_or(satirlar_.at(n).tutarSayi()));
    aktif_ = n;
    hedef_ = KafeOdemeHedefi::alinan;
    degistir_ = true;
    hata_.reset();
}

// Text equal to the state is ignored, so refilling the field from the form neither clears
// degistir_ nor removes a message.
void KafeOdemeFormu::tutarYazildi(const QString &metin) {
    if (kilitli() || metin == satirlar_.at(aktif_).tutar)
        return;
    satirlar_[aktif_].tutar = metin;
    degistir_ = false;
    hata_.reset();
}

void KafeOdemeFormu::alinanYazildi(const QString &metin) {
    if (kilitli() || metin == alinan_)
        return;
    alinan_ = metin;
    degistir_ = false;
    hata_.reset();
}

// With several lines the typed amounts stay and the difference appears in kalan(), since the form
// cannot know which line should take it.
void KafeOdemeFormu::odenecekDegisti(double toplam) {
    odenecek_ = toplam;
    if (satirlar_.size() == 1)
        satirlar_[0].tutar = toplam > 0 ? ksSayi(toplam) : QString();
    degistir_ = true;
}

// Returns the first message found, so the order decides what the cashier reads: number of lines,
// double cash or cari, each line by itself, the total, and last the received money. The payments
// are built only after all checks have passed.
KafeOdemeDogrulama KafeOdemeFormu::dogrula() const {
    KafeOdemeDogrulama d;
    if (tamamiIkram())
        return d;
    const auto hata = [&d](QString m) {
        d.hata = std::move(m);
        return d;
    };
    if (satirlar_.size() > kEnCokSatir)
        return hata(QStringLiteral("En çok 10 ödeme satırı olabilir."));
    const auto say = [this](KafeOdemeYontemi y) {
        return std::count_if(satirlar_.begin(), satirlar_.end(),
                             [y](const KafeOdemeSatiri &s) { return s.yontem == y; });
    };
    if (say(KafeOdemeYontemi::nakit) > 1)
        return hata(QStringLiteral("En çok bir nakit satırı olabilir."));
    if (say(KafeOdemeYontemi::cari) > 1)
        return hata(QStringLiteral("Tek adisyonda tek cari (veresiye) satırı olabilir."));
    for (const KafeOdemeSatiri &s : satirlar_) {
        if (!(s.tutarSayi() > 0))
            return hata(kafeOdemeYontemiEtiketi(s.yontem) +
                        QStringLiteral(" tutarını girin (sıfırdan büyük)."));
        if (s.yontem == KafeOdemeYontemi::cari && s.cariId.isEmpty())
            return hata(QStringLiteral("Cari (veresiye) için müşteri seçin."));
    }
    const double fark = ksYuvarla(girilen() - odenecek_);
    // One kuruş is already an error, smaller noise is not. With 100 due, lines of 60 and 30 give
    // -10 and the missing-payment message; 60 and 50 give +10 and the excess message.
    if (std::abs(fark) > 0.009) {
        if (fark > 0)
            return hata(QStringLiteral("Ödemeler toplamı ödenecekten ") + ksPara(fark) +
                        QStringLiteral(" fazla. Para üstü için nakitte \"Alınan\"ı kullanın."));
        return hata(QStringLiteral("Eksik ödeme: ") + ksPara(-fark) +
                    QStringLiteral(" kaldı. Ödeme satırı ekleyin ya da tutarları düzeltin."));
    }
    const int n = nakitSatiri();
    const std::optional<double> r = alinanSayi();
    if (n >= 0 && r && *r + 0.004 < satirlar_.at(n).tutarSayi())
        return hata(QStringLiteral("Alınan para (") + ksPara(*r) + QStringLiteral(") nakit tutarından (") +
                    ksPara(satirlar_.at(n).tutarSayi()) + QStringLiteral(") az."));
    for (int i = 0; i < satirlar_.size(); ++i) {
        const KafeOdemeSatiri &s = satirlar_.at(i);
        KafeOdeme o;
        o.yontem = s.yontem;
        o.tutar = s.tutarSayi();
        // The received sum goes along only when it exceeds the cash amount; for exact money
        // o.alinan keeps its default.
        if (i == n && r && *r > o.tutar)
            o.alinan = *r;
        // A line that was cari before may still hold a customer id, so the id is passed on for
        // cari lines only.
        o.cariId = s.yontem == KafeOdemeYontemi::cari ? s.cariId.toLongLong() : 0;
        o.cariAdi = s.cariAdi;
        d.odemeler << o;
    }
    return d;
}

} // namespace tarvix
