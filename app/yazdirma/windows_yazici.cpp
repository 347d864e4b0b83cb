#include "app/yazdirma/windows_yazici.h"

#include "app/core/is_havuzlari.h"
#include "app/yazdirma/siyah_beyaz.h"
#include "platform/yazici_sistemi.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarvix {

namespace {

QString secilmedi() {
    return QStringLiteral("Yazıcı seçilmedi.");
}

QString bulunamadiUzun(const QString &ad) {
    return QStringLiteral("Yazıcı bulunamadı (%1). Yazıcının kurulu ve bağlı olduğunu kontrol edin.").arg(ad);
}

QString cevrimdisi(const QString &ad) {
    return QStringLiteral("Yazıcı çevrimdışı (%1). Yazıcının açık ve bağlı olduğunu kontrol edin.").arg(ad);
}

// The first problem that keeps the printer from printing, in the order a user should fix them;
// any other condition counts as ready.
std::optional<QString> sorunMetni(const QString &ad, const YaziciDurumBilgisi &b) {
    const auto var = [&](std::initializer_list<const char *> adlar) {
        return std::any_of(adlar.begin(), adlar.end(),
                           [&](const char *n) { return b.nedenler.contains(QLatin1String(n)); });
    };
    if (var({"offline", "shutdown"}))
        return cevrimdisi(ad);
    if (b.durum == YaziciDurumBilgisi::Durum::Durdu || var({"paused"}))
        return QStringLiteral("Yazıcı duraklatılmış (%1). Sistem yazıcı kuyruğundan \"Devam et\" deyin.")
            .arg(ad);
    if (var({"media-empty", "media-needed"}))
        return QStringLiteral("Yazıcıda kağıt/etiket bitmiş (%1).").arg(ad);
    if (var({"media-jam"}))
        return QStringLiteral("Yazıcıda kağıt sıkışmış (%1).").arg(ad);
    if (var({"door-open", "cover-open"}))
        return QStringLiteral("Yazıcının kapağı açık (%1).").arg(ad);
    if (!b.isKabulEdiyor)
        return QStringLiteral("Yazıcı kullanılamıyor (%1).").arg(ad);
    if (var({"deleting"}))
        return QStringLiteral("Yazıcı siliniyor (%1).").arg(ad);
    return std::nullopt;
}

// Blocks: runs on the background pool.
std::optional<QString> durumBak(YaziciSistemi &sistem, const QString &ad) {
    YaziciDurumBilgisi b;
    switch (sistem.durum(ad, &b)) {
    case YaziciBulma::Bulunamadi:
        return bulunamadiUzun(ad);
    case YaziciBulma::SistemYanitsiz:
        // The scheduler did not answer: to the user the printer is out of reach.
        return cevrimdisi(ad);
    case YaziciBulma::Bulundu:
        break;
    }
    return sorunMetni(ad, b);
}

// What a worker hands back: a value, or the text of its failure.
template <class T> struct IsciSonucu {
    T deger{};
    std::optional<QString> hata;
};

// Runs is on the background pool and waits for it. A failure the job could not put into its own
// words comes back with the gateway's prefix, so nothing but a YaziciHatasi reaches the caller.
template <class T, class F> QCoro::Task<T> isciyleCalistir(F is) {
    auto sarili = [is = std::move(is)]() mutable -> IsciSonucu<T> {
        try {
            return is();
        } catch (const std::exception &e) {
            return {T{}, QStringLiteral("Yazıcı işlemi başarısız: ") + QString::fromUtf8(e.what())};
        } catch (...) {
            return {T{}, QStringLiteral("Yazıcı işlemi başarısız: bilinmeyen hata")};
        }
    };
    QFuture<IsciSonucu<T>> gelecek = QtConcurrent::run(arkaPlanHavuzu(), sarili);
    co_await gelecek;
    if (!gelecek.isValid() || gelecek.resultCount() < 1)
        throw YaziciHatasi(QStringLiteral("Yazıcı işlemi başarısız: iş sonuçlanmadı"));
    IsciSonucu<T> sonuc = gelecek.result();
    if (sonuc.hata)
        throw YaziciHatasi(*sonuc.hata);
    co_return sonuc.deger;
}

// The shortest decimal that reads back the same, with at least one digit after the point:
// 100 → "100.0".
QString olcuYaz(double v) {
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    QString s = QString::number(v, 'g', QLocale::FloatingPointShortest);
    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e')))
        s += QStringLiteral(".0");
    return s;
}

// A page as the caller drew it; turned into raw pixels on the worker, so a job of many labels
// neither holds the UI thread nor keeps a second copy of every page there.
struct Sayfa {
    QImage goruntu;
};

struct BaskiIsi {
    QString yazici;
    QList<Sayfa> sayfalar;
    double genislikMm = 0;
    double yukseklikMm = 0;
    int kopya = 1;
    QString belgeAdi;
};

QString isSonucuMetni(IsSonucu s, const QString &ad) {
    switch (s) {
    case IsSonucu::Tamam:
        return {};
    case IsSonucu::Bulunamadi:
        return bulunamadiUzun(ad);
    case IsSonucu::CozunurlukYok:
        return QStringLiteral("Yazıcı çözünürlüğü okunamadı (%1).").arg(ad);
    case IsSonucu::Baslatilamadi:
        return QStringLiteral("Yazdırma işi başlatılamadı (%1). Yazıcı çevrimdışı ya da meşgul olabilir.")
            .arg(ad);
    case IsSonucu::SayfaKabulEdilmedi:
        return QStringLiteral("Yazıcı sayfayı kabul etmedi (%1).").arg(ad);
    case IsSonucu::Aktarilamadi:
        return QStringLiteral("Etiket görüntüsü yazıcıya aktarılamadı (%1).").arg(ad);
    case IsSonucu::Tamamlanamadi:
        return QStringLiteral("Yazdırma işi tamamlanamadı (%1).").arg(ad);
    }
    return {};
}

// Blocks: runs on the background pool.
std::optional<QString> isiYazdir(YaziciSistemi &sistem, BaskiIsi &is) {
    if (std::optional<QString> sorun = durumBak(sistem, is.yazici))
        return sorun;
    // Every page is checked and converted before the printer is touched, and converted once for
    // all copies.
    QList<QImage> hazir;
    hazir.reserve(is.sayfalar.size());
    for (Sayfa &s : is.sayfalar) {
        const QImage rgba = s.goruntu.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        // The drawn page goes as soon as its printer copy exists: a job never holds both whole.
        s.goruntu = QImage();
        if (rgba.isNull() || rgba.sizeInBytes() <= 0)
            return QStringLiteral("Etiket görüntüsü okunamadı.");
        QImage bw = bgraYaz(rgba.constBits(), rgba.sizeInBytes(), rgba.width(), rgba.height());
        if (bw.isNull())
            return QStringLiteral("Etiket görüntüsü bozuk (%1×%2).").arg(rgba.width()).arg(rgba.height());
        hazir.append(std::move(bw));
    }
    const std::optional<int> dpi = sistem.dpi(is.yazici);
    if (!dpi)
        return QStringLiteral("Yazıcıya bağlanılamadı (%1). Yazıcı çevrimdışı ya da meşgul olabilir.")
            .arg(is.yazici);
    if (*dpi < 1)
        return isSonucuMetni(IsSonucu::CozunurlukYok, is.yazici);
    const double x = is.genislikMm / 25.4 * *dpi;
    const double y = is.yukseklikMm / 25.4 * *dpi;
    const QSize olcekli(int(std::lround(x)), int(std::lround(y)));
    QList<BaskiSayfasi> sirali;
    sirali.reserve(hazir.size() * is.kopya);
    for (int kopya = 0; kopya < is.kopya; ++kopya) {
        for (const QImage &g : hazir) {
            // A picture drawn for this printer within two dots is sent dot for dot: scaling it
            // would blur the bars of a barcode.
            const bool birebir = std::abs(g.width() - x) <= 2 && std::abs(g.height() - y) <= 2;
            sirali.append({g, birebir ? g.size() : olcekli});
        }
    }
    const IsSonucu sonuc =
        sistem.sayfaIsi(is.yazici, is.belgeAdi, QSizeF(is.genislikMm, is.yukseklikMm), *dpi, sirali);
    if (sonuc != IsSonucu::Tamam)
        return isSonucuMetni(sonuc, is.yazici);
    return std::nullopt;
}

QCoro::Task<std::optional<QString>> durumSorunuCalistir(QString ad) {
    std::shared_ptr<YaziciSistemi> sistem = yaziciSistemi();
    auto is = [sistem, ad]() -> IsciSonucu<std::optional<QString>> {
        return {durumBak(*sistem, ad), {}};
    };
    co_return co_await isciyleCalistir<std::optional<QString>>(std::move(is));
}

QCoro::Task<int> dpiCalistir(QString ad) {
    std::shared_ptr<YaziciSistemi> sistem = yaziciSistemi();
    auto is = [sistem, ad]() -> IsciSonucu<int> {
        const std::optional<int> d = sistem->dpi(ad);
        if (!d)
            return {0, QStringLiteral("Yazıcı bulunamadı (%1).").arg(ad)};
        return {*d > 0 ? *d : 203, {}};
    };
    co_return co_await isciyleCalistir<int>(std::move(is));
}

QCoro::Task<> yazdirCalistir(BaskiIsi isTanimi) {
    std::shared_ptr<YaziciSistemi> sistem = yaziciSistemi();
    auto is = [sistem, isTanimi = std::move(isTanimi)]() mutable -> IsciSonucu<bool> {
        if (std::optional<QString> hata = isiYazdir(*sistem, isTanimi))
            return {false, hata};
        return {true, {}};
    };
    co_await isciyleCalistir<bool>(std::move(is));
}

} // namespace

QString YaziciBilgisi::metin() const {
    QString m = ad;
    if (varsayilan)
        m += QStringLiteral(" (varsayılan)");
    if (ag)
        m += QStringLiteral(" [ağ]");
    return m;
}

QString yaziciListesiHataMetni(const QString &neden) {
    const QString onEk = QStringLiteral("Yazıcı listesi alınamadı");
    const QString n = neden.trimmed();
    if (n.isEmpty())
        return onEk + u'.';
    return n.startsWith(onEk) ? n : onEk + QStringLiteral(": ") + n;
}

QList<YaziciBilgisi> WindowsYazici::yazicilar() {
    const std::optional<QString> varsayilan = varsayilanYazici();
    const std::optional<QList<YaziciKaydi>> ham = yaziciSistemi()->yazicilar();
    if (!ham)
        throw YaziciHatasi(QStringLiteral("Yazıcı listesi alınamadı."));
    QList<YaziciBilgisi> liste;
    for (const YaziciKaydi &k : *ham) {
        if (k.ad.trimmed().isEmpty())
            continue;
        liste.append({k.ad, varsayilan && k.ad == *varsayilan, k.ag});
    }
    std::stable_sort(liste.begin(), liste.end(), [](const YaziciBilgisi &a, const YaziciBilgisi &b) {
        if (a.varsayilan != b.varsayilan)
            return a.varsayilan;
        return a.ad.toLower() < b.ad.toLower();
    });
    return liste;
}

std::optional<QString> WindowsYazici::varsayilanYazici() {
    const QString ad = yaziciSistemi()->varsayilan().trimmed();
    if (ad.isEmpty())
        return std::nullopt;
    return ad;
}

QCoro::Task<std::optional<QString>> WindowsYazici::durumSorunu(QString yazici) {
    const QString ad = yazici.trimmed();
    if (ad.isEmpty())
        throw YaziciHatasi(secilmedi());
    co_return co_await durumSorunuCalistir(ad);
}

QCoro::Task<int> WindowsYazici::yaziciDpi(QString yazici) {
    const QString ad = yazici.trimmed();
    if (ad.isEmpty())
        throw YaziciHatasi(secilmedi());
    co_return co_await dpiCalistir(ad);
}

QCoro::Task<> WindowsYazici::yazdir(QString yazici, QList<QImage> goruntuler, QString belgeAdi,
                                    double yukseklikMm, double genislikMm, int kopya) {
    const QString ad = yazici.trimmed();
    if (ad.isEmpty())
        throw YaziciHatasi(secilmedi());
    if (goruntuler.isEmpty())
        co_return;
    if (!std::isfinite(genislikMm) || !std::isfinite(yukseklikMm) || genislikMm <= 0 || yukseklikMm <= 0)
        throw YaziciHatasi(QStringLiteral("Etiket ölçüsü geçersiz (%1 × %2 mm).")
                               .arg(olcuYaz(genislikMm), olcuYaz(yukseklikMm)));
    BaskiIsi is;
    is.yazici = ad;
    is.genislikMm = genislikMm;
    is.yukseklikMm = yukseklikMm;
    is.kopya = std::clamp(kopya, 1, 99);
    // The title carries server text (order numbers) into the print system: no control or format
    // characters reach it.
    belgeAdi.removeIf(
        [](QChar c) { return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format; });
    is.belgeAdi = belgeAdi.trimmed().isEmpty() ? QStringLiteral("Kargo etiketi") : belgeAdi.trimmed();
    for (const QImage &g : goruntuler) {
        if (g.isNull() || g.sizeInBytes() <= 0)
            throw YaziciHatasi(QStringLiteral("Etiket görüntüsü okunamadı."));
        is.sayfalar.append({g});
    }
    goruntuler.clear();
    co_await yazdirCalistir(std::move(is));
}

} // namespace tarvix
