/*
 * Turns the idefix channel's monthly finance report into card texts and chart series, and keeps
 * the state of the screen that shows it. The free functions work only from the report and values
 * passed in, while the controller holds the month, order filter, chosen day and chart mode.
 * Changing the month or resetting starts a new load, whereas choosing a day or mode only signals
 * degisti() over the report already held. Loads may overlap, and a running request number lets
 * only the newest one write its result.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_finans.h"

#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_gunluk_grafik.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_veri.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_okumasi.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QPointer>

#include <cmath>

namespace tarvix {

namespace {

const char *const kAylar[] = {"Oca", "Şub", "Mar", "Nis", "May", "Haz",
                              "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};

QString A(double x) {
    return azPara(x);
}

double D(const Json &m, const char *k) {
    return azD(azAlan(m, k));
}

QString I(const Json &m, const char *k) {
    return QString::number(azI(azAlan(m, k)));
}

} // namespace

// "2026-03-05" becomes "5 Mar 2026". Text with fewer than three parts comes back unchanged, a day
// that is not a number is kept as written, and a month outside 1 to 12 is shown as "Oca".
QString idfGunEtiketi(const QString &gun) {
    const QStringList p = gun.split(u'-');
    if (p.size() < 3)
        return gun;
    bool sayi = false;
    const int g = p[2].toInt(&sayi);
    int ay = p[1].toInt();
    if (ay < 1 || ay > 12)
        ay = 1;
    return (sayi ? QString::number(g) : p[2]) + u' ' + QString::fromUtf8(kAylar[ay - 1]) + u' ' + p[0];
}

// Amounts smaller than 0.005 either way become a dash. Otherwise the plain form drops the sign, so
// -12.5 is shown as 12.5, while the expense form passes the value on with its sign.
QString idfTire(double deger, bool eksi) {
    if (std::abs(deger) < 0.005)
        return QStringLiteral("—");
    return eksi ? pzmGider(deger) : A(std::abs(deger));
}

// The sign picks the heading: 0 or more is VAT to pay, shown as an expense. A negative balance is
// carried forward and turned positive, so -120 is shown as a plus sign before the amount 120.
std::pair<QString, QString> idfKdv(double kdv) {
    if (kdv >= 0)
        return {QStringLiteral("Ödenecek KDV"), pzmGider(kdv)};
    return {QStringLiteral("Devreden KDV"), u'+' + A(-kdv)};
}

// The cards are filled by position: heading, main value, smaller lines, colour. Reordering the
// fields of IdfFinansKarti would therefore mean reordering every entry here.
QList<IdfFinansKarti> idfFinansKartlari(const Json &rapor) {
    const Json o = azM(azAlan(rapor, "ozet"));
    // The commission gets a "~" when fewer orders are counted in komisyon_api_siparis than in
    // orders, for example 8 of 10.
    const QString m =
        azI(azAlan(o, "komisyon_api_siparis")) < azI(azAlan(o, "orders")) ? QStringLiteral(" ~") : QString();
    // At least one day, so the daily average below never divides by zero.
    const qint64 gun = std::max<qint64>(1, azI(azAlan(rapor, "aktif_gun")));
    const double satis = D(o, "net_sales"), net = D(o, "net_profit");
    // Without positive net sales the margin is 0 rather than a division by zero. Net sales of 1000
    // and a profit of 125 give 12.5, written "12,5".
    const double marj = satis > 0 ? net / satis * 100 : 0;
    const QString marjMetni = QString::number(marj, 'f', 1).replace(u'.', u',');
    const double komKargo = D(o, "commission") + D(o, "cargo");
    const auto [kdvBaslik, kdvDeger] = idfKdv(D(o, "vat"));
    QStringList netSatirlari{QStringLiteral("Ara kâr ") + A(D(o, "ara_kar")),
                             QStringLiteral("Günlük ort. ") + A(net / double(gun)) + QStringLiteral(" (") +
                                 QString::number(gun) + QStringLiteral(" gün)")};
    if (azI(azAlan(o, "hakedis_siparis")) > 0)
        netSatirlari << QStringLiteral("idefix hak edişi ") + A(D(o, "hakedis")) + QStringLiteral(" (") +
                            I(o, "hakedis_siparis") + QStringLiteral(" sip.)");
    const quint32 koyu = Tema::Palet::gri900;
    return {{QStringLiteral("Toplam"),
             I(o, "orders") + QStringLiteral(" sipariş · ") + I(o, "products") + QStringLiteral(" ürün"),
             {QStringLiteral("Teslim edilen ") + I(o, "teslim") + QStringLiteral(" sip."),
              QStringLiteral("Teslim bekleyen ") + I(o, "bekleyen") + QStringLiteral(" sip.")},
             koyu},
            {QStringLiteral("Toplam Ciro (Brüt)"),
             A(D(o, "gross_sales")),
             {A(satis - komKargo) + QStringLiteral(" net ciro"),
              pzmGider(D(o, "discount")) + QStringLiteral(" indirim")},
             koyu},
            {kdvBaslik,
             kdvDeger,
             {QStringLiteral("Stopaj ayrıca: ") + pzmGider(D(o, "stopaj"))},
             idf_renk::kirmizi},
            {QStringLiteral("Komisyon + Kargo"),
             pzmGider(komKargo),
             {QStringLiteral("Komisyon") + m + u' ' + pzmGider(D(o, "commission")),
              QStringLiteral("Kargo ~ ") + pzmGider(D(o, "cargo"))},
             idf_renk::kirmizi},
            {QStringLiteral("Toplam Ürün Maliyeti"),
             pzmGider(D(o, "product_cost")),
             {QStringLiteral("Stok kartı birim maliyetinden")},
             idf_renk::kirmizi},
            {QStringLiteral("Net Kâr (%") + marjMetni + QStringLiteral(" marj)"), A(net), netSatirlari,
             net >= 0 ? idf_renk::yesil : idf_renk::kirmizi},
            {I(o, "iade") + QStringLiteral(" iade"),
             A(D(o, "iade_tutar")),
             {QStringLiteral("Ciroya ve kâra katılmaz")},
             idf_renk::kirmizi},
            {I(o, "iptal") + QStringLiteral(" iptal"),
             A(D(o, "iptal_tutar")),
             {QStringLiteral("Müşteri iptali + tedarik edilemedi · ciroya katılmaz")},
             idf_renk::amber}};
}

// Any mode other than "siparis" or "urun" is drawn as income. Only income fills the two line
// series; for the others they stay empty, while the bars always have one entry per day in report
// order.
IdfGrafikSerileri idfGrafikSerileri(const Json &rapor, const QString &mod, const QString &seciliGun) {
    IdfGrafikSerileri s;
    const QList<Json> gunler = azL(azAlan(rapor, "gunler"));
    const bool gelir = mod != u"siparis" && mod != u"urun";
    const char *cubuk = mod == u"siparis" ? "orders" : mod == u"urun" ? "products" : "gross_sales";
    for (int i = 0; i < gunler.size(); ++i) {
        const Json &g = gunler[i];
        s.cubuklar << D(g, cubuk);
        if (gelir) {
            s.cizgi << D(g, "net_profit");
            s.kesikli << D(g, "prev_net_profit");
        }
        // Only the first day that matches is highlighted; once vurgu holds an index, later days
        // are not compared.
        if (s.vurgu < 0 && !seciliGun.isEmpty() && azS(azAlan(g, "gun")) == seciliGun)
            s.vurgu = i;
    }
    return s;
}

// Starts on the month of the given day but loads nothing; the first report needs a call to
// yukle(). The day itself is kept so that sifirla() can return to it.
IdefixFinansDenetleyici::IdefixFinansDenetleyici(Kapsayici &oturum, QDate bugun, QObject *ust)
    : QObject(ust), istemci_(oturum), bugun_(bugun), ay_(bugun.month()), yil_(bugun.year()) {}

AzSorgu IdefixFinansDenetleyici::sorgu() const {
    AzSorgu q{{QStringLiteral("ay"), QString::number(ay_)}, {QStringLiteral("yil"), QString::number(yil_)}};
    kanalSorguyaEkle(q, QStringLiteral("siparis_no"), siparisNo.trimmed());
    return q;
}

// Runs up to the co_await before returning to the caller, so the first degisti() already shows the
// loading state. If load 2 starts while load 1 waits, the answer to 1 is dropped whenever it
// arrives, and the loading flag is left for 2 to clear.
QCoro::Task<> IdefixFinansDenetleyici::yukle() {
    QPointer<IdefixFinansDenetleyici> ben(this);
    const int no = ++istekNo_;
    yukleniyor_ = true;
    hata_.reset();
    Q_EMIT degisti();
    // The copy lives in the coroutine's frame, so the waiting request does not depend on a member
    // of an object that may be destroyed meanwhile.
    const KanalIstemci istemci = istemci_;
    AzSorgu q = sorgu();
    QCoro::Task<KanalOkumasi> okuma = kanalOku(istemci, QStringLiteral("/kanal-idefix/finans"), std::move(q));
    KanalOkumasi okunan = co_await std::move(okuma);
    // The pointer is tested first because istekNo_ can't be read once the object is gone.
    if (!ben || no != istekNo_)
        co_return;
    if (okunan.veri) {
        rapor_ = std::move(okunan.veri);
        seciliGun_ = azS(azAlan(*rapor_, "varsayilan_gun"));
        // The month and year the report names replace the requested ones only when plausible;
        // otherwise the request's own values stay.
        if (const qint64 a = azI(azAlan(*rapor_, "ay")); a > 0 && a <= 12)
            ay_ = int(a);
        if (const qint64 y = azI(azAlan(*rapor_, "yil")); y > 0)
            yil_ = int(y);
    } else {
        // A failed load leaves the previous report and chosen day in place beside the error.
        hata_ = okunan.hata;
    }
    yukleniyor_ = false;
    Q_EMIT degisti();
}

void IdefixFinansDenetleyici::ayKaydir(int adim) {
    // Counting from the first of the month lets QDate carry the year: January 2026 moved by -1
    // gives December 2025.
    const QDate d = QDate(yil_, ay_, 1).addMonths(adim);
    ay_ = d.month();
    yil_ = d.year();
    // Dropping the task does not cancel the load, which goes on and reports through degisti().
    QCoro::Task<> t = yukle();
}

void IdefixFinansDenetleyici::sifirla() {
    siparisNo.clear();
    ay_ = bugun_.month();
    yil_ = bugun_.year();
    QCoro::Task<> t = yukle();
}

void IdefixFinansDenetleyici::gunSec(const QString &gun) {
    seciliGun_ = gun;
    Q_EMIT degisti();
}

// An unknown mode is ignored without a signal, so mod_ is only ever set here to one of these
// three.
void IdefixFinansDenetleyici::modSec(const QString &mod) {
    if (mod != u"gelir" && mod != u"siparis" && mod != u"urun")
        return;
    mod_ = mod;
    Q_EMIT degisti();
}

void IdefixFinansDenetleyici::dokun(qreal x, qreal genislik) {
    if (!rapor_)
        return;
    const QList<Json> gunler = azL(azAlan(*rapor_, "gunler"));
    // A touch beyond either edge counts as one on the edge. The upper limit stays just inside the
    // width, so x = 400 on a chart 400 wide becomes 399.999. The width must be at least 0.001,
    // since std::clamp needs its lower bound not to exceed the upper.
    const int i =
        IdfGunlukGrafik::dokunulanGun(std::clamp(x, 0.0, genislik - 0.001), genislik, int(gunler.size()));
    if (i >= 0)
        gunSec(azS(azAlan(gunler[i], "gun")));
}

} // namespace tarvix
