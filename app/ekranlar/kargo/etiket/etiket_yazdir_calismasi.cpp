// The print run of the label print dialog and its printed reports.
#include "app/ekranlar/kargo/etiket/etiket_baski_isleri.h"
#include "app/ekranlar/kargo/etiket/etiket_yazdir_denetleyici.h"
#include "app/yazdirma/etiket/etiket_cizici.h"
#include "app/yazdirma/etiket/etiket_cizim_hatasi.h"
#include "app/yazdirma/etiket/etiket_sablon_ayari.h"
#include "app/yazdirma/oto/baski_hata.h"
#include "app/yazdirma/yazici_hatasi.h"

#include <QPointer>

#include <qcoro/qcorotimer.h>

namespace tarvix {

namespace {

// Turns a caught exception into the text shown to the user. Rethrowing it lets the catch order
// pick the source: the two label error types first, then a thrown QString, then any
// std::exception, and a fixed text for the rest. The pointer must not be null, since rethrowing a
// null one is undefined; callers test it first.
QString hataMesaji(const std::exception_ptr &hata) {
    try {
        std::rethrow_exception(hata);
    } catch (const YaziciHatasi &e) {
        return e.mesaj();
    } catch (const EtiketCizimHatasi &e) {
        return e.mesaj();
    } catch (const QString &e) {
        return e;
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("Bilinmeyen hata");
}

QString siparisAdi(const SiparisEtiketleri &s) {
    return kargoKanalAdi(s.kanal) + QStringLiteral(" · ") + s.siparisNo;
}

} // namespace

// Prints the chosen orders job by job: check the printer, draw a job, send it, mark its orders,
// report them, then go on to the next. It returns without changing anything when a run is already
// going or nothing is chosen, and only emits yaziciYok when no printer is set.
QCoro::Task<> EtiketYazdirDenetleyici::yazdir(bool otomatik) {
    Q_UNUSED(otomatik); // the caller asked the question unless it runs by itself
    // The dialog can be destroyed during any co_await, so members are reached through this pointer
    // afterwards and it is tested after each wait. Touching a member before that test could read a
    // dead object.
    QPointer<EtiketYazdirDenetleyici> ben(this);
    if (asama_ == YazdirAsamasi::basiyor)
        co_return;
    const QList<SiparisEtiketleri> secilen = secilenler();
    if (secilen.isEmpty())
        co_return;
    const QString yazici = yazici_.trimmed();
    if (yazici.isEmpty()) {
        Q_EMIT yaziciYok();
        co_return;
    }
    // Stored before anything prints, so the choice is remembered even if the run fails. baslat and
    // yazicilariOku prefer these values over the local settings.
    if (ortam_.son) {
        ortam_.son->yazici = yazici;
        ortam_.son->kopya = kopya_;
    }
    // Only the printer and drawing errors start afresh. basilanlar_, basilanEtiket_ and the report
    // lists are kept, so a second run from the same dialog adds to the earlier result.
    baskiHatasi_.clear();
    cizimHatalari_.clear();
    durumMetni_ = QStringLiteral("Yazıcı denetleniyor…");
    asamaAyarla(YazdirAsamasi::basiyor);

    const Json sablon = cizimSablonu_;
    const EtiketSablonAyari olcu = EtiketSablonAyari::oku(sablon);
    const int kopya = kopya_;
    int toplam = 0, cizilen = 0;
    for (const SiparisEtiketleri &s : secilen)
        toplam += int(s.etiketler.size());

    // A stop is carried out of the handler in this pointer, so that the check of ben comes before
    // its text is written to a member.
    std::exception_ptr durduran;
    try {
        // A reported printer problem is thrown, so it takes the same path as a failure of the
        // print call itself: nothing is drawn and the text ends up in baskiHatasi_.
        const std::optional<QString> sorun = co_await WindowsYazici::durumSorunu(yazici);
        if (!ben)
            co_return;
        if (sorun && !sorun->trimmed().isEmpty())
            throw YaziciHatasi(*sorun);
        const int dpi = co_await WindowsYazici::yaziciDpi(yazici);
        if (!ben)
            co_return;
        // The printer's resolution and the label size set how many labels one job may hold. Only
        // one job's images are kept at a time, because the lists below live for a single pass of
        // the loop.
        const QList<QList<SiparisEtiketleri>> isler =
            baskiIslerineBol(secilen, isBasinaEtiket(dpi, olcu.enMm(), olcu.boyMm()));
        for (qsizetype i = 0; i < isler.size(); ++i) {
            QList<QImage> resimler;
            QList<SiparisEtiketleri> cizilenler;
            for (const SiparisEtiketleri &s : isler[i]) {
                QList<QImage> siparisResimleri;
                // co_await is not allowed inside a catch block, so the drawing error is kept here
                // and acted on after the event loop has had its turn.
                std::exception_ptr cizimHatasi;
                const QList<Json> etiketler = ben->gorunenEtiketler(s);
                for (const Json &e : etiketler) {
                    try {
                        siparisResimleri << co_await EtiketCizici::ciz(e, sablon, dpi);
                    } catch (...) {
                        cizimHatasi = std::current_exception();
                    }
                    // A job draws dozens of labels: the event loop runs between them.
                    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
                    if (!ben)
                        co_return;
                    // A label that failed to draw is counted too, but the break skips the rest of
                    // its order. With three labels and a failure on the second, the counter moves
                    // by two, so it can end below the total.
                    ++cizilen;
                    ben->durumMetni_ =
                        QStringLiteral("Etiketler çiziliyor (%1 / %2)…").arg(cizilen).arg(toplam);
                    Q_EMIT ben->degisti();
                    if (cizimHatasi)
                        break;
                }
                // One bad label drops the whole order, together with the images already drawn for
                // it, so an order is never printed in part. It stays in secili_ and can be tried
                // again, while the other orders of the job go on.
                if (cizimHatasi) {
                    ben->cizimHatalari_ << siparisAdi(s) + QStringLiteral(": ") + hataMesaji(cizimHatasi);
                    continue;
                }
                resimler << siparisResimleri;
                cizilenler << s;
            }
            // When every order of the job failed to draw there is nothing to send, and the next
            // job is still tried.
            if (cizilenler.isEmpty())
                continue;
            ben->durumMetni_ =
                isler.size() == 1
                    ? QStringLiteral("Yazıcıya gönderiliyor…")
                    : QStringLiteral("Yazıcıya gönderiliyor (%1. iş / %2)…").arg(i + 1).arg(isler.size());
            Q_EMIT ben->degisti();
            const QString baslik = cizilenler.size() == 1
                                       ? QStringLiteral("Kargo etiketi ") + cizilenler.first().siparisNo
                                       : QStringLiteral("Kargo etiketi (%1 sipariş)").arg(cizilenler.size());
            co_await WindowsYazici::yazdir(yazici, std::move(resimler), baslik, olcu.boyMm(), olcu.enMm(),
                                           kopya);
            if (!ben)
                co_return;
            // Reached only when the print call returned without throwing; otherwise this job's
            // orders stay chosen and unreported. Labels are counted without copies: an order with
            // three labels printed twice adds 3.
            for (const SiparisEtiketleri &s : cizilenler) {
                ben->basilanlar_ << s;
                ben->secili_.remove(s.anahtar());
                ben->basilanEtiket_ += int(s.etiketler.size());
            }
            ben->durumMetni_ = QStringLiteral("\"Basıldı\" kaydediliyor…");
            Q_EMIT ben->degisti();
            // Each job is reported before the next is drawn: only what went to the printer is
            // reported, and a later failure leaves it reported.
            co_await ben->kaydet(KargoEtiketIstemci::basildiParcalari(basildiOgeleri(cizilenler)));
            if (!ben)
                co_return;
        }
    } catch (...) {
        durduran = std::current_exception();
    }
    if (!ben)
        co_return;
    if (durduran)
        ben->baskiHatasi_ = hataMesaji(durduran);
    // Anything the user has to read keeps the dialog open in the finished stage, where
    // sonucSeritleri describes it. That includes reports still unsaved from an earlier run, and a
    // run in which nothing was printed at all.
    if (!ben->baskiHatasi_.isEmpty() || !ben->cizimHatalari_.isEmpty() ||
        !ben->kaydedilemeyenler_.isEmpty() || !ben->bulunamayanlar_.isEmpty() || ben->basilanlar_.isEmpty()) {
        ben->durumMetni_.clear();
        ben->asamaAyarla(YazdirAsamasi::bitti);
        co_return;
    }
    ben->durumMetni_.clear();
    // The stage is set directly, without degisti, so tamamlandi is the one signal of a clean
    // finish. Its texts are built before it is emitted and no member is used afterwards, so a
    // receiver may close the dialog.
    ben->asama_ = YazdirAsamasi::bitti;
    Q_EMIT ben->tamamlandi(QStringLiteral("%1 etiket yazıcıya gönderildi").arg(ben->basilanEtiket_),
                           QStringLiteral("%1 sipariş \"basıldı\" olarak işaretlendi · %2")
                               .arg(basildiOgeleri(ben->basilanlar_).size())
                               .arg(yazici));
}

// Reports printed orders to the server in up to three tries. A failure to report does not throw
// out of here but lands in the lists for kaydiTekrarDene, so yazdir carries on with its next job.
QCoro::Task<> EtiketYazdirDenetleyici::kaydet(QList<BasildiParcasi> parcalar) {
    QPointer<EtiketYazdirDenetleyici> ben(this);
    if (parcalar.isEmpty())
        co_return;
    KargoEtiketIstemci *istemci = ortam_.istemci;
    const Bekleme bekle = ortam_.bekle;
    // Kept before they go: a report that never gets an answer, a "Kapat" or a crash leaves them
    // owed, and they go again under the same ids.
    const KeBildirilecekler bildirilecek = ortam_.bildirilecek;
    for (const BasildiParcasi &p : parcalar)
        bildirilecek.koy(p);
    // The waits come before each try: at once, then after 2 seconds, then after 5 more, which
    // makes 7 seconds of waiting at most besides the requests themselves.
    const std::chrono::milliseconds araliklar[] = {std::chrono::milliseconds(0), std::chrono::seconds(2),
                                                   std::chrono::seconds(5)};
    QString sonHata;
    for (const std::chrono::milliseconds ara : araliklar) {
        if (ara.count() > 0) {
            co_await bekle(ara);
            if (!ben)
                co_return;
        }
        std::exception_ptr hata;
        BasildiSonucu s;
        try {
            // The same chunks under the same ids: a try after a lost answer is settled by the
            // server's first answer, never counted again.
            s = co_await istemci->basildi(parcalar);
        } catch (...) {
            hata = std::current_exception();
        }
        // The owed entries are removed before ben is tested: the server has the report even if the
        // dialog is gone, and leaving them would send it again. This is why the store is held in a
        // local copy.
        if (!hata) {
            for (const BasildiParcasi &p : parcalar)
                bildirilecek.sil(p.kimlik);
            if (!ben)
                co_return;
            // The key is channel, a bar and the order number, the form in which s.anahtar() is
            // looked up in basimlar_. A newer count replaces the one held.
            for (const auto &[kanal, numaralar] : s.basimlar)
                for (auto it = numaralar.begin(); it != numaralar.end(); ++it)
                    ben->basimlar_.insert(kanal + QLatin1Char('|') + it.key(), it.value());
            ben->bulunamayanlar_ << s.bulunamayanlar;
            Q_EMIT ben->degisti();
            co_return;
        }
        // With the dialog gone no further try is made here; the chunks are still in the owed
        // store.
        if (!ben)
            co_return;
        const BaskiHata h = BaskiHata::den(hata);
        sonHata = h.message();
        // Refused for good: nothing is owed, a hand-started retry keeps them again. Signed out:
        // no use trying now, they stay owed.
        if (keRaporReddedildi(h.durum())) {
            for (const BasildiParcasi &p : parcalar)
                bildirilecek.sil(p.kimlik);
            break;
        }
        if (h.durum() == 401)
            break;
    }
    // Reached after the last failed try, a refusal or a 401. The orders are kept flat for the
    // count on screen, and the chunks whole so that a retry sends the same ids.
    for (const BasildiParcasi &p : parcalar)
        ben->kaydedilemeyenler_ << p.ogeler;
    ben->kaydedilemeyenParcalar_ << parcalar;
    ben->kayitHatasi_ = sonHata;
    Q_EMIT ben->degisti();
}

// Sends the unsaved reports again at the user's request. The lists are taken over and emptied
// first because kaydet appends to them when it fails; otherwise the same orders would be listed
// twice. kaydediliyor_ keeps a second call from starting meanwhile.
QCoro::Task<> EtiketYazdirDenetleyici::kaydiTekrarDene() {
    QPointer<EtiketYazdirDenetleyici> ben(this);
    if (kaydediliyor_ || kaydedilemeyenler_.isEmpty())
        co_return;
    QList<BasildiParcasi> parcalar = kaydedilemeyenParcalar_;
    // Keeps the number on screen while the list is empty: with 4 unsaved orders the strip shows 4
    // + 0 during the retry.
    yenidenKaydedilen_ = kaydedilemeyenler_.size();
    kaydediliyor_ = true;
    kaydedilemeyenler_.clear();
    kaydedilemeyenParcalar_.clear();
    kayitHatasi_.clear();
    Q_EMIT degisti();
    co_await kaydet(std::move(parcalar));
    if (!ben)
        co_return;
    ben->kaydediliyor_ = false;
    Q_EMIT ben->degisti();
}

// Builds the result strips from the current state on every call, so several can stand together,
// for example a green one for the jobs that went out and a red one for the printer error that
// stopped the rest.
QList<KeSeritIcerigi> EtiketYazdirDenetleyici::sonucSeritleri() const {
    using Ton = KeSeritIcerigi::Ton;
    QList<KeSeritIcerigi> l;
    const int siparis = int(basildiOgeleri(basilanlar_).size());
    if (!basilanlar_.isEmpty())
        l << KeSeritIcerigi{
            Ton::yesil,
            QStringLiteral("%1 etiket yazıcıya gönderildi (%2 sipariş)").arg(basilanEtiket_).arg(siparis),
            kaydedilemeyenler_.isEmpty() && bulunamayanlar_.isEmpty()
                ? QStringLiteral("Basılan siparişler \"basıldı\" olarak işaretlendi.")
                : QString()};
    if (!bulunamayanlar_.isEmpty()) {
        QStringList satirlar;
        // At most eight orders are named, while the title gives the full number: 12 missing orders
        // show a 12 and eight lines.
        for (const SiparisAnahtari &o : bulunamayanlar_.mid(0, 8))
            satirlar << kargoKanalAdi(o.kanal) + QStringLiteral(" · ") + o.siparisNo;
        l << KeSeritIcerigi{Ton::amber,
                            QStringLiteral("%1 sipariş firmada bulunamadığı için \"basıldı\" kaydedilmedi")
                                .arg(bulunamayanlar_.size()),
                            satirlar.join(u'\n')};
    }
    if (!baskiHatasi_.isEmpty())
        l << KeSeritIcerigi{Ton::kirmizi,
                            basilanlar_.isEmpty() ? QStringLiteral("Etiketler basılamadı")
                                                  : QStringLiteral("Kalan etiketler basılamadı"),
                            baskiHatasi_ +
                                QStringLiteral("\nBasılamayan siparişler \"basıldı\" olarak işaretlenmedi; "
                                               "yazıcıyı kontrol edip yeniden yazdırabilirsiniz.")};
    if (!cizimHatalari_.isEmpty())
        l << KeSeritIcerigi{
            Ton::kirmizi,
            QStringLiteral("%1 siparişin etiketi çizilemedi (basılmadı)").arg(cizimHatalari_.size()),
            cizimHatalari_.mid(0, 8).join(u'\n')};
    if (!kaydedilemeyenler_.isEmpty() || kaydediliyor_)
        l << KeSeritIcerigi{
            Ton::amber,
            QStringLiteral("Etiketler basıldı ama %1 sipariş \"basıldı\" olarak kaydedilemedi")
                .arg(kaydediliyor_ ? yenidenKaydedilen_ + kaydedilemeyenler_.size()
                                   : kaydedilemeyenler_.size()),
            (kayitHatasi_.isEmpty() ? QString() : kayitHatasi_ + u'\n') +
                QStringLiteral("Kayıt olmazsa bu siparişler listelerde basılmamış görünür ve otomatik "
                               "yazdırma onları yeniden basabilir."),
            true};
    return l;
}

} // namespace tarvix
