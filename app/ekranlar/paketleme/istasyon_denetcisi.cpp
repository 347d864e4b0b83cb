/*
 * Runs the packing station: a label scan opens an order, product scans are counted, and a finish
 * or problem report closes the package. Scans and buttons enter through sirala(), which lines them
 * up in zincir_ so that one operation at a time changes aktif_; refreshes and settings updates run
 * outside that line. Questions go to sahip_, server calls to istemci_ and filming to kayit_. Since
 * the controller can be destroyed or released during a co_await, operations check a QPointer and
 * birakildi_ before they go on. An exception that leaves an operation is shown by sirala().
 */
#include "app/ekranlar/paketleme/istasyon_denetcisi.h"

#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/paketleme/istasyon_sahibi.h"
#include "app/ekranlar/paketleme/kamera_kaydi.h"
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_bicim.h"
#include "app/ekranlar/paketleme/pk_hata.h"
#include "app/ekranlar/paketleme/pk_tarama.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace tarvix {

namespace {

// The shelf report goes without the controller: the packer has already put the order back, and a
// failure is only worth a log line.
QCoro::Task<> rafaKoyGonder(PaketlemeIstemci &istemci, PaketlemeSiparis siparis, QString kod) {
    // The caller drops this task without awaiting it, so a failure has to end here. Order and code
    // are held by value, but the client is a reference and must outlive the request.
    try {
        co_await istemci.rafaKoy(std::move(siparis), std::move(kod));
    } catch (...) {
        qDebug().noquote() << QStringLiteral("[paketleme] rafa-koy kaydedilemedi: ") +
                                  pkHataMetni(std::current_exception());
    }
}

} // namespace

IstasyonDenetcisi::IstasyonDenetcisi(IstasyonSahibi &sahip, PaketlemeIstemci &istemci, KameraKaydi &kayit,
                                     IstasyonBaglami baglam, QObject *ust)
    : QObject(ust), sahip_(sahip), istemci_(istemci), kayit_(kayit), baglam_(std::move(baglam)) {
    // siparisAc() calls the clock without checking it, so it must be set here; the ses and turkceQ
    // callbacks are tested before each use and may stay empty.
    if (!baglam_.saat)
        baglam_.saat = [] {
            return QDateTime::currentDateTime();
        };
}

IstasyonDenetcisi::~IstasyonDenetcisi() = default;

void IstasyonDenetcisi::bildirDegisim() {
    if (!birakildi_)
        Q_EMIT degisti();
}

void IstasyonDenetcisi::cal(PkSes ses) {
    if (!birakildi_ && baglam_.ses)
        baglam_.ses(ses);
}

void IstasyonDenetcisi::bildir(const QString &baslik, BildirimStili stil, const QString &alt,
                               std::optional<int> sureMs) {
    if (!birakildi_)
        sahip_.bildir(baslik, stil, alt, sureMs);
}

void IstasyonDenetcisi::duzenUyarisi() {
    // Shown once in the life of this controller, since a wrongly set reader would otherwise raise
    // it at every corrected scan.
    if (duzenUyarildi_)
        return;
    duzenUyarildi_ = true;
    bildir(QStringLiteral("Okuyucu klavye düzeni uyuşmuyor"), BildirimStili::uyari,
           QStringLiteral("Klavye düzeni Türkçe-Q, okuyucu ABD düzeninde yazıyor; etiket düzeltilerek "
                          "okundu. Okuyucuyu Türkçe klavye moduna ayarlayın."),
           8000);
}

QCoro::Task<> IstasyonDenetcisi::okut(QString kod) {
    const QString temiz = barkodTemizle(kod);
    // A scan with nothing left after cleaning takes no place in the queue and gives no sound.
    if (temiz.isEmpty())
        co_return;
    co_await sirala(Is::okut, temiz);
}

QCoro::Task<> IstasyonDenetcisi::bitir() {
    co_await sirala(Is::bitir, QString());
}

QCoro::Task<> IstasyonDenetcisi::sorun() {
    co_await sirala(Is::sorun, QString());
}

// Counts the operation, waits for its turn, runs it and reports its failure. The turn is a local
// of this coroutine, so it passes to the next waiter when the coroutine ends, by whichever path.
QCoro::Task<> IstasyonDenetcisi::sirala(Is is, QString kod) {
    if (birakildi_)
        co_return;
    // isSayisi_ covers the running operation as well as the waiting ones. A scan over the limit is
    // dropped with a message, not kept for later.
    if (isSayisi_ >= kEnCokIs) {
        cal(PkSes::hata);
        bildir(QStringLiteral("Çok hızlı okutma"), BildirimStili::hata,
               QStringLiteral("Önceki okutmalar işleniyor; biraz bekleyip tekrar okutun."));
        co_return;
    }
    ++isSayisi_;
    isleniyor_ = true;
    bildirDegisim();
    // Lives in the coroutine frame, not in the controller, so it can still be asked after the
    // controller has been destroyed.
    QPointer<IstasyonDenetcisi> ben(this);
    IslemZinciri::Sira sira = co_await zincir_.sira();
    // The turn is empty when the chain went while this operation waited; no member may be touched
    // then.
    if (!ben || !sira)
        co_return;
    // Released while waiting: the work is skipped, but the count below is still taken down.
    if (!birakildi_) {
        bildirDegisim();
        // Kept for after the handler, so that the check for a destroyed controller comes before
        // any member is used.
        std::exception_ptr hata;
        try {
            co_await calistir(is, kod);
        } catch (...) {
            hata = std::current_exception();
        }
        if (!ben)
            co_return;
        if (hata && !birakildi_) {
            cal(PkSes::hata);
            bildir(pkHataMetni(hata), BildirimStili::hata);
        }
    }
    --isSayisi_;
    // Stays true while others wait: with two operations queued, the first one's end leaves a count
    // of 1.
    isleniyor_ = isSayisi_ > 0;
    bildirDegisim();
}

QCoro::Task<> IstasyonDenetcisi::calistir(Is is, QString kod) {
    switch (is) {
    case Is::okut:
        co_await okutIsi(std::move(kod));
        break;
    case Is::bitir:
        // Tested when the turn comes, not when the button was pressed: after a double press the
        // second finish finds no package and does nothing.
        if (aktif_)
            co_await bitirIsi();
        break;
    case Is::sorun:
        if (aktif_)
            co_await sorunIsi();
        break;
    }
}

QCoro::Task<> IstasyonDenetcisi::okutIsi(QString kod) {
    // Set only when the Turkish-Q layout is reported and the correction changes the text; an empty
    // value therefore means there is no second reading to try.
    std::optional<QString> duzeltilmis;
    if (baglam_.turkceQ && baglam_.turkceQ()) {
        const QString d = trQDuzelt(kod);
        if (d != kod)
            duzeltilmis = d;
    }
    // No value means that no package is open, which okutmaKarari() must be able to tell from a
    // package with an empty list.
    std::optional<QStringList> tanimlayicilar;
    if (aktif_)
        tanimlayicilar = aktif_->siparis.tanimlayicilar;
    switch (okutmaKarari(kod, urunDogrulama(), duzeltilmis, tanimlayicilar)) {
    case OkutmaEylemi::bos:
        break;
    case OkutmaEylemi::siparisAc:
        co_await siparisAc(std::move(kod), std::move(duzeltilmis));
        break;
    case OkutmaEylemi::bitir:
        co_await bitirIsi();
        break;
    case OkutmaEylemi::urunDogrula:
        co_await urunOkut(std::move(kod), std::move(duzeltilmis));
        break;
    case OkutmaEylemi::aktifPaketVar:
        cal(PkSes::hata);
        bildir(QStringLiteral("Aktif paket var"), BildirimStili::hata,
               QStringLiteral("Bitirmek için aynı etiketi okutun ya da \"Sorun Var\"a basın."), 2600);
        break;
    }
}

// Finds the order, settles cancellation and repeat packing with the packer, opens the record on
// the server and only then sets aktif_ and starts filming. Leaving before that point keeps the
// station without a package.
QCoro::Task<> IstasyonDenetcisi::siparisAc(QString kod, std::optional<QString> duzeltilmis) {
    QPointer<IstasyonDenetcisi> ben(this);
    SiparisBulSonucu bulunan = co_await istemci_.siparisBul(kod);
    if (!ben || birakildi_)
        co_return;
    // The code as read goes first; the corrected reading is tried only when the first found no
    // order.
    if (!bulunan.siparis && duzeltilmis) {
        const QString ikinci = *duzeltilmis;
        SiparisBulSonucu yeniden = co_await istemci_.siparisBul(ikinci);
        if (!ben || birakildi_)
            co_return;
        if (yeniden.siparis) {
            duzenUyarisi();
            // From here on the reading that found the order is used, so the server and etiketKodu
            // get the same code.
            kod = ikinci;
            bulunan = std::move(yeniden);
        }
    }
    if (!bulunan.siparis) {
        cal(PkSes::hata);
        bildir(bulunan.coklu ? QStringLiteral("Birden fazla sipariş eşleşti") : QStringLiteral("Bulunamadı"),
               BildirimStili::hata, bulunan.mesaj, 2600);
        co_return;
    }
    PaketlemeSiparis siparis = *bulunan.siparis;

    // Remembers that the packer went on despite a cancellation or return, and is carried into the
    // open package.
    bool iptalUyarisi = false;
    if (siparis.durum.iptal || siparis.durum.iade) {
        cal(PkSes::hata);
        const IptalKarari karar = co_await sahip_.iptalEkrani(siparis);
        if (!ben || birakildi_)
            co_return;
        if (karar == IptalKarari::rafaKoy) {
            bildir(QStringLiteral("Rafa geri koyun"), BildirimStili::uyari,
                   pazaryeriAdi(siparis.pazaryeri) + QStringLiteral(" · #") + siparis.siparisNo +
                       QStringLiteral(" paketlenmedi."));
            // Not awaited, so the next scan need not wait for the report.
            rafaKoyGonder(istemci_, siparis, kod);
            co_return;
        }
        iptalUyarisi = true;
    }

    bool yeniden = false;
    // A completed earlier packing needs consent, which reaches the server as yeniden. One that was
    // not completed asks nothing here.
    if (siparis.onceki && siparis.onceki->tamamlandi()) {
        const QString baslik = QStringLiteral("Zaten paketlenmiş");
        const QString metin =
            QStringLiteral("Bu sipariş ") +
            (siparis.onceki->bitis.isEmpty() ? QStringLiteral("daha önce")
                                             : siparis.onceki->bitis + QStringLiteral(" tarihinde")) +
            QStringLiteral(" paketlenmiş. Yeniden paketlensin mi?");
        const QString onayEtiketi = QStringLiteral("Yeniden Paketle");
        const QString vazgec = QStringLiteral("Vazgeç");
        const bool evet = co_await sahip_.onay(baslik, metin, onayEtiketi, false, vazgec);
        if (!ben || birakildi_ || !evet)
            co_return;
        yeniden = true;
    }

    const BaslatSonucu basla = co_await istemci_.baslat(siparis, kod, yeniden);
    if (!ben || birakildi_)
        co_return;
    // The server can still answer that the order is already done; no package is opened then.
    if (basla.zatenTamam) {
        cal(PkSes::hata);
        bildir(basla.mesaj, BildirimStili::hata);
        co_return;
    }

    // okunanlar starts from the server's counts, so a package taken up again keeps the products
    // scanned before.
    aktif_ = AktifPaket{.siparis = siparis,
                        .kayitId = basla.kayitId,
                        .etiketKodu = kod,
                        .okunanlar = basla.sayac,
                        .baslangic = baglam_.saat(),
                        .iptalUyarisi = iptalUyarisi,
                        .devam = basla.devam};
    bildirDegisim();
    cal(PkSes::ok);
    if (siparis.hediyePaketi) {
        cal(PkSes::hediye);
        if (!birakildi_)
            sahip_.hediyeKonfeti();
    }
    if (siparis.yurtDisi) {
        cal(PkSes::yurtDisi);
        if (!birakildi_)
            sahip_.yurtDisiUcus(siparis.yurtDisiUlke);
    }
    if (basla.devam) {
        // Products are mentioned only when they are checked and some are required; for example 2
        // of 5 reads "2/5".
        const AktifPaket &p = *aktif_;
        bildir(QStringLiteral("Kaldığı yerden devam"), BildirimStili::bilgi,
               urunDogrulama() && p.gerekli() > 0
                   ? QStringLiteral("Beklemedeki paket açıldı; %1/%2 ürün önceden okutulmuş.")
                         .arg(p.okutulan())
                         .arg(p.gerekli())
                   : QStringLiteral("Beklemedeki paket yeniden açıldı."));
    }
    const QString alici = siparis.alici;
    const QString siparisNo = siparis.siparisNo;
    // The new video's number follows those the record already has: with 2 videos, this one is
    // number 3.
    co_await kayit_.baslat(alici, basla.kayitId, siparisNo, basla.videolarSayisi + 1);
    if (!ben)
        co_return;
    bildirDegisim();
}

QCoro::Task<> IstasyonDenetcisi::urunOkut(QString kod, std::optional<QString> duzeltilmis) {
    if (!aktif_)
        co_return;
    QPointer<IstasyonDenetcisi> ben(this);
    // Copied before the request, because aktif_ can change or be emptied while the answer is
    // awaited.
    const qint64 kayitId = aktif_->kayitId;
    const QList<PaketlemeKalem> kalemler = aktif_->siparis.kalemler;
    UrunOkutSonucu cevap = co_await istemci_.urunOkut(kayitId, kod, kalemler);
    if (!ben || birakildi_)
        co_return;
    // A surplus scan is not tried again, since the barcode did match a product; only one that
    // matched nothing gets its corrected reading.
    if (!cevap.dogru && !cevap.fazla && duzeltilmis) {
        const QString ikinci = *duzeltilmis;
        UrunOkutSonucu yeniden = co_await istemci_.urunOkut(kayitId, ikinci, kalemler);
        if (!ben || birakildi_)
            co_return;
        if (yeniden.dogru || yeniden.fazla) {
            duzenUyarisi();
            cevap = std::move(yeniden);
        }
    }
    // Another package opened meanwhile: this answer counts for none shown.
    if (!aktif_ || aktif_->kayitId != kayitId)
        co_return;
    if (cevap.dogru) {
        PkSayac sayac = aktif_->okunanlar;
        // Takes over the server's total instead of adding one: an answer of 3 sets 3, whatever was
        // shown before.
        sayac[cevap.anahtar] = cevap.okutulan;
        aktif_ = aktif_->sayacla(std::move(sayac));
        cal(PkSes::ok);
        bildirDegisim();
        co_return;
    }
    cal(PkSes::hata);
    QString alt = cevap.mesaj;
    // The server's own message goes first; these texts fill in when it sent none.
    if (alt.isEmpty())
        alt = cevap.fazla ? QStringLiteral("Bu üründen gerekenden fazla okutuldu.")
                          : QStringLiteral("Bu barkod siparişteki ürünlerle eşleşmedi.");
    bildir(cevap.fazla ? QStringLiteral("Fazla okutma") : QStringLiteral("Yanlış ürün"), BildirimStili::hata,
           alt, 2400);
}

// Asks about missing products, then stops filming and closes the record at the same time. If the
// answer leaves the outcome open, the record itself is looked up, and the package is closed here
// only when its end is known.
QCoro::Task<> IstasyonDenetcisi::bitirIsi() {
    if (!aktif_)
        co_return;
    QPointer<IstasyonDenetcisi> ben(this);
    // A copy, so that the figures and the record number hold through all the waits below.
    const AktifPaket paket = *aktif_;
    // With 7 of 10 products scanned the packer is asked first; an order without required products,
    // or a station that does not check them, finishes straight away.
    if (urunDogrulama() && paket.gerekli() > 0 && !paket.dogrulamaTamam()) {
        const QString baslik = QStringLiteral("Eksik doğrulama");
        const QString metin = QStringLiteral("%1/%2 ürün okutuldu. Yine de bitirilsin mi?")
                                  .arg(paket.okutulan())
                                  .arg(paket.gerekli());
        const QString onayEtiketi = QStringLiteral("Evet, bitir");
        const QString vazgec = QStringLiteral("Devam et");
        const bool evet = co_await sahip_.onay(baslik, metin, onayEtiketi, true, vazgec);
        if (!ben || birakildi_ || !evet)
            co_return;
    }

    // The part is closed while the server closes the record; both are waited for.
    QCoro::Task<> durma = kayit_.durdur();
    // Empty means that no successful finish is known; it is filled by the answer or, after an
    // error, by the record's state.
    std::optional<IslemeAlSonucu> sonuc;
    std::exception_ptr hata;
    try {
        const BitirSonucu b = co_await istemci_.bitir(paket.kayitId);
        sonuc = b.islemeAl;
    } catch (...) {
        // C++ allows no co_await inside a handler, so the error is kept and dealt with after the
        // recording has stopped.
        hata = std::current_exception();
    }
    co_await durma;
    if (!ben || birakildi_)
        co_return;

    QString hataMesaji;
    if (hata) {
        const PaketlemeHata h = PaketlemeHata::den(hata);
        hataMesaji = h.message();
        const bool bulunamadi = h.kod() == 404;
        // The finish may have been carried out: the record's state says.
        if (h.belirsiz() || bulunamadi || h.gecici()) {
            // Stays empty when the lookup fails too; the finish then counts as failed, and the
            // original error is shown.
            std::optional<PaketlemeKaydi> kayit;
            try {
                kayit = co_await istemci_.kayit(paket.kayitId);
            } catch (...) {
            }
            if (!ben || birakildi_)
                co_return;
            // The server did finish and only its answer was lost, so this goes on as a success.
            // The result text comes from the record, with an empty status when there is none.
            if (kayit && kayit->durum == QLatin1String("tamamlandi")) {
                sonuc = IslemeAlSonucu{.durum = kayit->isleme_al_sonuc.isEmpty() ? QString()
                                                                                 : QStringLiteral("bilgi"),
                                       .mesaj = kayit->isleme_al_sonuc};
            } else if (kayit && bulunamadi && kayit->durum != QLatin1String("devam")) {
                // The finish gave 404 and the record is neither completed nor in progress, so
                // trying again could not help; the package is let go.
                aktif_.reset();
                bildirDegisim();
                cal(PkSes::hata);
                bildir(QStringLiteral("Paket artık aktif değil"), BildirimStili::hata,
                       QStringLiteral("Kayıt durumu: ") + durumGorunumu(kayit->durum).etiket +
                           QLatin1Char('.'));
                yenile(true);
                co_return;
            }
        }
    }

    // The package stays open and filming resumes, so scanning the same label again repeats the
    // finish.
    if (!sonuc) {
        cal(PkSes::hata);
        bildir(QStringLiteral("Tamamlanamadı"), BildirimStili::hata,
               hataMesaji + QStringLiteral(" Etiketi tekrar okutarak yeniden deneyin."));
        co_await kayit_.surdur();
        co_return;
    }

    aktif_.reset();
    bildirDegisim();
    cal(PkSes::bitti);
    const BitirBildirimi b = bitirBildirimi(*sonuc);
    // A warning is heard in addition to the finishing sound, not in its place.
    if (b.stil == BildirimStili::uyari)
        cal(PkSes::uyari);
    bildir(b.baslik, b.stil, b.alt, b.sure);
    yenile(true);
}

// Sets the open package aside with a reason. The record number is taken before the question and
// compared afterwards, so the answer cannot land on another package.
QCoro::Task<> IstasyonDenetcisi::sorunIsi() {
    if (!aktif_)
        co_return;
    QPointer<IstasyonDenetcisi> ben(this);
    const qint64 kayitId = aktif_->kayitId;
    const std::optional<SorunNedeni> neden = co_await sahip_.sorunSor();
    if (!ben || birakildi_ || !neden || !aktif_ || aktif_->kayitId != kayitId)
        co_return;
    co_await kayit_.durdur();
    if (!ben || birakildi_)
        co_return;
    // If this throws, aktif_ is still set, so the package stays open, and sirala() shows the
    // error.
    const QString mesaj = co_await istemci_.sorun(kayitId, neden->neden, neden->notMetni);
    if (!ben || birakildi_)
        co_return;
    aktif_.reset();
    bildirDegisim();
    bildir(QStringLiteral("Beklemeye alındı"), BildirimStili::uyari,
           mesaj.isEmpty() ? QStringLiteral("Etiketi tekrar okutunca kaldığı yerden devam eder.") : mesaj);
    yenile(true);
}

// Loads the summary and then the latest records. A quiet refresh leaves the old error text
// standing until the answer comes and hides a failure as long as an earlier summary can be shown.
QCoro::Task<> IstasyonDenetcisi::yenile(bool sessiz) {
    if (birakildi_)
        co_return;
    QPointer<IstasyonDenetcisi> ben(this);
    if (!sessiz) {
        hataMetni_.clear();
        bildirDegisim();
    }
    QCoro::Task<IstekYaniti<PaketlemeOzet>> gorev = yanitiBekle(istemci_.ozet());
    IstekYaniti<PaketlemeOzet> yanit = co_await std::move(gorev);
    std::optional<PaketlemeOzet> &yeni = yanit.deger;
    const std::exception_ptr &hata = yanit.hata;
    if (!ben || birakildi_)
        co_return;
    if (yeni) {
        ozet_ = std::move(yeni);
        hataMetni_.clear();
        yetkisiz_ = false;
        PkKayitSorgusu sorgu;
        sorgu.adet = 20;
        // The list is optional: if it fails, the previous records stay beside the new summary.
        std::optional<PkKayitSayfasi> sayfa;
        try {
            sayfa = co_await istemci_.kayitlar(sorgu);
        } catch (...) {
        }
        if (!ben || birakildi_)
            co_return;
        if (sayfa)
            sonKayitlar_ = sayfa->kayitlar;
    } else if (!sessiz || !ozet_) {
        // Reached when the summary failed and the refresh was not quiet or there is nothing yet to
        // show. Only code 403 marks the user as not permitted.
        const PaketlemeHata h = PaketlemeHata::den(hata);
        hataMetni_ = h.message();
        yetkisiz_ = h.kod() == 403;
    }
    bildirDegisim();
}

void IstasyonDenetcisi::ayarlarGuncellendi(const PaketlemeAyarlari &ayarlar) {
    // Before the first summary there is nothing to put the settings into.
    if (!ozet_)
        return;
    ozet_ = ozet_->ayarlarla(ayarlar);
    bildirDegisim();
}

QCoro::Task<> IstasyonDenetcisi::birak() {
    // Set before the wait, so that a running operation stops at its next check and gives no more
    // sounds, notices or signals while the recording is being closed.
    birakildi_ = true;
    co_await kayit_.durdur();
}

} // namespace tarvix
