#include "app/ekranlar/finans/finans_yardim.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/finans_istemci.h"
#include "app/ekranlar/finans/ortak/fin_cekmece.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/kit/dpx_bildirim.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace tarvix {

namespace {

std::function<QDateTime()> &saat() {
    static std::function<QDateTime()> s;
    return s;
}

const QStringList &ayAdlari() {
    static const QStringList k{QStringLiteral("Ocak"),   QStringLiteral("Şubat"),   QStringLiteral("Mart"),
                               QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),   QStringLiteral("Haziran"),
                               QStringLiteral("Temmuz"), QStringLiteral("Ağustos"), QStringLiteral("Eylül"),
                               QStringLiteral("Ekim"),   QStringLiteral("Kasım"),   QStringLiteral("Aralık")};
    return k;
}

bool eslesir(const QString &metin, const char *kalip) {
    const QRegularExpression re(QStringLiteral("^(?:") + QLatin1String(kalip) + QStringLiteral(")$"));
    return re.match(metin).hasMatch();
}

// The digits (and one "." at most) a plain number is made of, from the marks the user typed.
std::optional<QString> rakamlar(const QString &s) {
    const bool nokta = s.contains(u'.'), virgul = s.contains(u',');
    if (nokta && virgul) {
        const QChar ondalik = s.lastIndexOf(u'.') > s.lastIndexOf(u',') ? u'.' : u',';
        const QChar grup = ondalik == u'.' ? u',' : u'.';
        if (s.count(ondalik) != 1)
            return std::nullopt;
        const qsizetype i = s.lastIndexOf(ondalik);
        const QString bas = s.left(i), son = s.mid(i + 1);
        const QString g = QRegularExpression::escape(QString(grup));
        if (!QRegularExpression(QStringLiteral("^\\d{1,3}(?:") + g + QStringLiteral("\\d{3})*$"))
                 .match(bas)
                 .hasMatch() ||
            !eslesir(son, "\\d+"))
            return std::nullopt;
        return QString(bas).remove(grup) + u'.' + son;
    }
    if (nokta) {
        if (s.count(u'.') == 1 && !eslesir(s, "[1-9]\\d{0,2}\\.\\d{3}"))
            return s;
        if (!eslesir(s, "[1-9]\\d{0,2}(?:\\.\\d{3})+"))
            return std::nullopt;
        return QString(s).remove(u'.');
    }
    if (virgul) {
        if (s.count(u',') == 1) {
            const qsizetype i = s.indexOf(u',');
            const QString bas = s.left(i), son = s.mid(i + 1);
            if (!eslesir(son, "\\d+") || !eslesir(bas, "\\d*"))
                return std::nullopt;
            return (bas.isEmpty() ? QStringLiteral("0") : bas) + u'.' + son;
        }
        if (!eslesir(s, "\\d{1,3}(?:,\\d{3})+"))
            return std::nullopt;
        return QString(s).remove(u',');
    }
    return s;
}

} // namespace

void finSaatAyarla(std::function<QDateTime()> s) {
    saat() = std::move(s);
}

QDate finBugun() {
    return (saat() ? saat()() : QDateTime::currentDateTime()).date();
}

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
    if (gun < 0)
        return QString::number(-qint64(gun)) + QStringLiteral(" gün geçti");
    return QString::number(gun) + QStringLiteral(" gün kaldı");
}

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
    const QDate ilk(bugun.year(), bugun.month(), 1);
    for (int i = 0; i < adet; ++i)
        sonuc << ilk.addMonths(-i).toString(QStringLiteral("yyyy-MM"));
    return sonuc;
}

std::optional<QString> finTutarHatasi(const QString &metin) {
    const std::optional<double> tutar = finTutarCoz(metin);
    if (tutar && *tutar > 0)
        return std::nullopt;
    return QStringLiteral("Tutar sıfırdan büyük olmalı.");
}

std::optional<double> finTutarCoz(const QString &metin) {
    QString s = metin.trimmed();
    for (const QString &at :
         {QStringLiteral("\u00A0"), QStringLiteral("\u202F"), QStringLiteral(" "), QStringLiteral("\t"),
          QStringLiteral("₺"), QStringLiteral("TRY"), QStringLiteral("TL"), QStringLiteral("tl")})
        s.remove(at);
    if (s.isEmpty())
        return std::nullopt;
    bool eksi = false;
    if (s.front() == u'-' || s.front() == u'+') {
        eksi = s.front() == u'-';
        s.remove(0, 1);
        if (s.isEmpty())
            return std::nullopt;
    }
    if (!eslesir(s, "[0-9.,]+"))
        return std::nullopt;
    const std::optional<QString> r = rakamlar(s);
    if (!r || !eslesir(*r, "\\d+(?:\\.\\d+)?"))
        return std::nullopt;
    bool ok = false;
    const double d = r->toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    // Kept to two decimals on the digits as typed, so that 2,345 gives 2,35 and not the binary
    // neighbour's 2,34.
    double yuvarlak = std::round(d * 100.0) / 100.0;
    const qsizetype nokta = r->indexOf(u'.');
    const QString tamKisim = nokta < 0 ? *r : r->left(nokta);
    if (tamKisim.size() <= 15) {
        const QString kesir = nokta < 0 ? QString() : r->mid(nokta + 1);
        qint64 kurus = tamKisim.toLongLong() * 100;
        if (kesir.size() > 0)
            kurus += kesir[0].digitValue() * 10;
        if (kesir.size() > 1)
            kurus += kesir[1].digitValue();
        if (kesir.size() > 2 && kesir[2].digitValue() >= 5)
            ++kurus;
        yuvarlak = double(kurus) / 100.0;
    }
    if (yuvarlak == 0)
        return 0.0;
    return eksi ? -yuvarlak : yuvarlak;
}

QString finTutarGirdisi(double tutar) {
    return tutar == 0 ? QString() : crSayi(tutar, 2);
}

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

bool finUyariKritik(const QString &mesaj) {
    const QString k = crKucuk(mesaj);
    for (const char *s : {"işlenmedi", "işlenemedi", "yazılamadı", "eksiye"})
        if (k.contains(QString::fromUtf8(s)))
            return true;
    return false;
}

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
    QTimer::singleShot(0, baglam, [b, eylem = std::move(eylem)] {
        if (b && eylem)
            eylem();
    });
}

} // namespace tarvix
