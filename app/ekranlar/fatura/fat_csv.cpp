/*
 * Builds the invoice CSV text and drives its export. Rows come either from the caller's selection
 * or from a paged read, where each job step adds one page to a shared list. Both ways then meet in
 * fatCsvOlustur, whose text is encoded as UTF-8 and handed to fatBaytKaydet. Control can return
 * after the widget is gone, so it is checked again before use.
 */
#include "app/ekranlar/fatura/fat_csv.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_belge_eylemleri.h"
#include "app/ekranlar/fatura/fat_sutunlar.h"
#include "app/ekranlar/fatura/fat_toplu_indirme.h"
#include "app/kit/dpx_hata.h"

#include <QPointer>
#include <QSet>

#include <memory>

namespace tarvix {

namespace {

// One page of the filter, with the reads' retries, appended to what came before.
// "İptal" throws iptal, which ends the read under way.
QCoro::Task<> sayfaOku(FatIstemci *istemci, FatListeSorgusu sorgu, int sayfa, FatBekleme bekle,
                       std::shared_ptr<QList<FatSatir>> toplanan, std::shared_ptr<HttpIptal> iptal) {
    // Everything is captured by value except the client, which is a raw pointer and must outlive
    // the read. Each retry therefore asks for the same page of the same query.
    std::function<QCoro::Task<FatSayfa>()> oku = [istemci, sorgu, sayfa, iptal] {
        return istemci->liste(sorgu, kFatCsvSayfasi, false, sayfa, iptal);
    };
    // Rows are added only once the read has returned, so a failed try leaves nothing behind and a
    // retry cannot duplicate rows.
    const FatSayfa s = co_await fatOkumaTekrarli<FatSayfa>(std::move(oku), std::move(bekle));
    *toplanan << s.satirlar;
}

} // namespace

QStringList fatCsvSutunlari(const QStringList &kodlar) {
    QStringList l{QStringLiteral("no")};
    bool para = false, paraVar = false;
    for (const QString &k : kodlar) {
        if (k == u"no")
            continue;
        l << k;
        para = para || fatParaSutunu(k);
        paraVar = paraVar || k == u"para";
    }
    if (para && !paraVar)
        l << QStringLiteral("para");
    return l;
}

QString fatCsvOlustur(const QList<FatSatir> &satirlar, const QStringList &kodlar) {
    const QStringList sutunlar = fatCsvSutunlari(kodlar);
    QStringList basliklar;
    QSet<int> sayilar;
    for (int i = 0; i < sutunlar.size(); ++i) {
        const QString &k = sutunlar[i];
        const FatSutun *s = fatSutunBul(k);
        // "no" takes its title from its own column definition; a key the catalogue does not know
        // becomes its own header.
        basliklar << (k == u"no" ? fatNoSutunu().baslik : s ? s->baslik : k);
        // These are positions in the output, not in kodlar, because "no" was moved to the front.
        if (fatParaSutunu(k))
            sayilar.insert(i);
    }
    QList<QStringList> satirMetinleri;
    satirMetinleri.reserve(satirlar.size());
    for (const FatSatir &r : satirlar) {
        QStringList hucreler;
        hucreler.reserve(sutunlar.size());
        for (const QString &k : sutunlar)
            hucreler << fatHucreMetni(r, k, true);
        satirMetinleri << std::move(hucreler);
    }
    return crCsvMetni(basliklar, satirMetinleri, sayilar);
}

QString fatCsvAdi(const QString &yon, const QDate &bugun) {
    return yon + QStringLiteral("-faturalar-") + bugun.toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral(".csv");
}

QCoro::Task<> fatCsvDisaAktar(QWidget *baglam, Kapsayici &oturum, FatListeSorgusu sorgu, bool tumu,
                              qint64 toplam, QList<FatSatir> secili, QStringList kodlar, FatBekleme bekle) {
    QPointer<QWidget> ekran = baglam;
    QList<FatSatir> satirlar;
    if (tumu) {
        const qint64 n = std::min(toplam, kFatCsvEnFazla);
        // Rounds up: 401 invoices give (401 + 199) / 200 = 3 pages, 25,000 are first cut to 10,000
        // and give 50, and 0 gives no page.
        const int sayfalar = int((n + kFatCsvSayfasi - 1) / kFatCsvSayfasi);
        auto toplanan = std::make_shared<QList<FatSatir>>();
        FatIstemci *istemci = &fatIstemciProvider(oturum);
        FatSiraliAdim adim = [istemci, sorgu, bekle, toplanan](int i, std::shared_ptr<HttpIptal> iptal) {
            // Steps count from 0, pages from 1.
            return sayfaOku(istemci, sorgu, i + 1, bekle, toplanan, std::move(iptal));
        };
        std::function<QString(int)> etiket = [](int i) {
            return QStringLiteral("Sayfa ") + QString::number(i + 1);
        };
        const QString baslik = QStringLiteral("CSV hazırlanıyor");
        const FatSiraliSonuc sonuc =
            co_await fatSiraliIs(baglam, std::move(adim), sayfalar, baslik, std::move(etiket));
        if (!ekran)
            co_return;
        // Pages already read are dropped here, so a partial list never reaches the file.
        if (sonuc.iptalEdildi || sonuc.hatali > 0) {
            const QString hataBasligi = QStringLiteral("CSV tamamlanamadı");
            const QString metin = sonuc.iptalEdildi ? QStringLiteral("İşlem iptal edildi.") : sonuc.sonHata;
            co_await dpxHata(ekran, hataBasligi, metin);
            co_return;
        }
        satirlar = std::move(*toplanan);
        if (satirlar.size() > kFatCsvEnFazla)
            satirlar.resize(kFatCsvEnFazla);
    } else {
        satirlar = std::move(secili);
    }
    // An empty result ends without a file or a message.
    if (satirlar.isEmpty() || !ekran)
        co_return;
    const QByteArray baytlar = fatCsvOlustur(satirlar, kodlar).toUtf8();
    const QString ad = fatCsvAdi(sorgu.yon);
    co_await fatBaytKaydet(ekran, oturum, baytlar, ad);
}

} // namespace tarvix
