// The sale screen's input: scanner bursts and typed text in the reader field, the order in which
// a code is tried (the cached barcodes, the server, the product search), the checks before a
// product enters the basket, and the basket's guard.
#include "app/ekranlar/kasa/kasa_satis_denetleyici.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_satis_gorunumu.h"
#include "app/ekranlar/kasa/kasa_tarama.h"

#include <QPointer>

#include <cmath>

namespace tarvix {

void KasaSatisDenetleyici::araDegisti(const QString &metin) {
    okuyucuGirdisi_->degisti(metin);
    Q_EMIT degisti();
}

// Text in the field wins: Enter takes payment only when the field is blank and okuyucuGirdisi_
// accepts an empty Enter.
void KasaSatisDenetleyici::enterBasildi() {
    if (!okuyucu().trimmed().isEmpty()) {
        girdiIsle();
        return;
    }
    if (okuyucuGirdisi_->bosEnterGecerli())
        odemeAl();
}

QCoro::Task<> KasaSatisDenetleyici::girdiIsle() {
    const QString metin = okuyucuGirdisi_->alinacak();
    // These checks run before alindi, so text refused because of the lock is not marked as taken.
    // Unlike kilitliyseUyar, this refusal is silent.
    if (kilitli() || metin.isEmpty() || bitti_)
        co_return;
    okuyucuGirdisi_->alindi();
    const auto [miktar, kodHam] = ksCarpanAyir(metin);
    const QString kod = ksBarkodNormalize(kodHam);
    if (kod.isEmpty())
        co_return;
    // The controller can be destroyed or finished while a coroutine waits, so ben and bitti_ are
    // tested after each co_await before any member is touched. The other coroutines here keep the
    // same rule.
    QPointer<KasaSatisDenetleyici> ben(this);
    const QStringList onekler =
        onbellek_->baslangic() ? onbellek_->baslangic()->teraziOnekleri : QStringList();
    const bool terazi = ksTeraziBarkodu(kod, onekler);
    // Scale codes skip the cache because their quantity comes from the server's answer, which
    // sunucudaAraIc reads through teraziMiktari.
    if (!terazi) {
        const QList<KasaUrun> adaylar = onbellek_->barkodAdaylari(kod);
        if (!adaylar.isEmpty()) {
            // The field is emptied before the first wait, so input arriving during the product
            // question is not joined to this code.
            okuyucuAyarla(QString());
            const std::optional<KasaUrun> secilen = co_await urunSec(adaylar, kod);
            if (!ben || bitti_)
                co_return;
            if (secilen) {
                KasaUrunEklemesi e;
                e.miktar = miktar;
                co_await urunEkle(*secilen, e);
                if (!ben || bitti_)
                    co_return;
            }
            odakla();
            co_return;
        }
    }
    // A code shaped like a barcode that the cache does not know goes to the server and never falls
    // through to the text search below.
    if (terazi || ksBarkodGibi(kod)) {
        okuyucuAyarla(QString());
        Q_EMIT degisti();
        co_await sunucudaAra(kod, miktar);
        if (!ben || bitti_)
            co_return;
        odakla();
        co_return;
    }
    // Exactly one match is added at once and no match warns. Several matches add nothing and leave
    // the field uncleared here, so the cashier can pick from the list panelUrunleri gives in
    // search mode.
    const QList<KasaUrun> bulunan = onbellek_->ara(kod);
    if (bulunan.size() == 1) {
        okuyucuAyarla(QString());
        Q_EMIT degisti();
        KasaUrunEklemesi e;
        e.miktar = miktar;
        co_await urunEkle(bulunan.first(), e);
        if (!ben || bitti_)
            co_return;
    } else if (bulunan.isEmpty()) {
        cal(KasaSes::uyari);
        bildir(QStringLiteral("Ürün bulunamadı"), kod);
    }
    odakla();
}

// Gives each server search its own number, so taramaBitti reports the result of that search even
// when several overlap. The number stays in bekleyenTaramalar_ until the product is chosen and
// added or refused, whereas bekleyenTarama_ counts only the wait for the server's reply.
QCoro::Task<bool> KasaSatisDenetleyici::sunucudaAra(QString kod, double miktar) {
    const int no = ++taramaNo_;
    bekleyenTaramalar_.insert(no);
    QPointer<KasaSatisDenetleyici> ben(this);
    const bool sonuc = co_await sunucudaAraIc(std::move(kod), miktar);
    if (ben) {
        bekleyenTaramalar_.remove(no);
        Q_EMIT taramaBitti(no, sonuc);
    }
    co_return sonuc;
}

QCoro::Task<bool> KasaSatisDenetleyici::sunucudaAraIc(QString kod, double miktar) {
    if (kilitliyseUyar())
        co_return false;
    QPointer<KasaSatisDenetleyici> ben(this);
    ++bekleyenTarama_;
    Q_EMIT degisti();
    KasaIstemci *istemci = istemci_;
    KasaTaramaSonucu cevap;
    // A failure is stored rather than handled in the catch blocks, so that the lifetime check and
    // the count's decrement come first for success and failure alike.
    std::optional<KsHata> hata;
    try {
        cevap = co_await istemci->tara(kod, stoktaAra_);
    } catch (const KsHata &h) {
        hata = h;
    } catch (const std::exception &e) {
        hata = KsHata::den(e);
    }
    if (!ben || bitti_)
        co_return false;
    --bekleyenTarama_;
    Q_EMIT degisti();
    if (hata) {
        cal(KasaSes::hata);
        bildir(QStringLiteral("Barkod sorgulanamadı"), hata->mesaj());
        co_return false;
    }
    const QList<KasaUrun> secenekler = cevap.secenekler();
    if (secenekler.isEmpty()) {
        cal(KasaSes::uyari);
        bildir(cevap.mesaj.isEmpty() ? QStringLiteral("Ürün bulunamadı") : cevap.mesaj, kod);
        co_return false;
    }
    // All options go into the cache, not just the chosen one, and they do so before the question,
    // so cancelling it loses nothing.
    for (const KasaUrun &u : secenekler)
        onbellek_->isle(u);
    const std::optional<KasaUrun> secilen = co_await urunSec(secenekler, kod);
    if (!ben || bitti_ || !secilen)
        co_return false;
    KasaUrunEklemesi e;
    // For a scale label the answer's quantity and unit replace the typed miktar. Setting
    // teraziBarkod makes urunEkle skip both the weight question and the whole-number check, and
    // the label's amount is carried only for the "tutar" kind.
    if (const auto terazi = cevap.teraziMiktari(*secilen)) {
        e.miktar = terazi->first;
        e.birim = terazi->second;
        e.teraziBarkod = kod;
        if (cevap.teraziTip == u"tutar")
            e.etiketTutar = cevap.teraziTutar;
    } else {
        e.miktar = miktar;
    }
    co_return co_await urunEkle(*secilen, e);
}

// A single candidate is returned without sound or question. Several candidates need the
// sorular_.urunSec callback; when it is unset the result is empty, as if the cashier had
// cancelled.
QCoro::Task<std::optional<KasaUrun>> KasaSatisDenetleyici::urunSec(QList<KasaUrun> adaylar, QString kod) {
    if (adaylar.size() == 1)
        co_return adaylar.first();
    if (adaylar.isEmpty())
        co_return std::nullopt;
    cal(KasaSes::uyari);
    if (!sorular_.urunSec)
        co_return std::nullopt;
    QPointer<KasaSatisDenetleyici> ben(this);
    // The callable is copied into the coroutine frame so that it, and whatever it captured,
    // outlives the wait even if the controller does not.
    auto sor = sorular_.urunSec;
    const std::optional<KasaUrun> secilen = co_await sor(std::move(adaylar), std::move(kod));
    if (!ben || bitti_)
        co_return std::nullopt;
    odakla();
    co_return secilen;
}

// Scans, searches and product cards all add through here, so the sale checks sit in one place. The
// result is true only once the basket has changed. The arguments are taken by value because the
// coroutine may suspend while still needing them.
QCoro::Task<bool> KasaSatisDenetleyici::urunEkle(KasaUrun urun, KasaUrunEklemesi ekleme) {
    if (kilitliyseUyar())
        co_return false;
    if (urun.kasadaDegil || !urun.satisaAcik) {
        cal(KasaSes::uyari);
        bildir(QStringLiteral("Ürün kasada satışa açık değil"), urun.ad);
        co_return false;
    }
    // Written as !(fiyat > 0) rather than fiyat <= 0, the test refuses zero, negative and NaN
    // prices.
    if (!urun.fiyatTanimli || !(urun.fiyat > 0)) {
        cal(KasaSes::uyari);
        bildir(QStringLiteral("Fiyatı girilmemiş ürün satılamaz"), urun.ad);
        co_return false;
    }
    double miktar = ekleme.miktar;
    QString birim = ekleme.birim;
    if (urun.tartili && ekleme.teraziBarkod.isEmpty()) {
        QPointer<KasaSatisDenetleyici> ben(this);
        KasaSayiSorusu soru;
        soru.baslik = QStringLiteral("Ağırlık / miktar");
        soru.altBaslik = urun.ad + QStringLiteral(" · ") + ksPara(urun.birimFiyat()) + QStringLiteral(" / ") +
                         urun.gecerliBirim();
        soru.birim = urun.gecerliBirim();
        soru.ondalik = 3;
        std::optional<double> girilen;
        if (sorular_.sayiSor) {
            auto sor = sorular_.sayiSor;
            girilen = co_await sor(std::move(soru));
        }
        if (!ben || bitti_)
            co_return false;
        odakla();
        // The lock is tested again because a payment may have started while the question was open.
        // A cancelled question or a missing sayiSor callback also ends here, with nothing added.
        if (!girilen || kilitliyseUyar())
            co_return false;
        // The typed multiplier counts equal portions: 3 with an entered weight of 0.450 gives
        // 1.350.
        miktar = *girilen * ekleme.miktar;
    } else if (ekleme.teraziBarkod.isEmpty()) {
        const QString olcu = !birim.isEmpty() ? birim : urun.gecerliBirim();
        // The tolerance absorbs binary rounding: 2.5 is 0.5 away from a whole number and is
        // refused, while 3.0000000001 passes.
        if (ksAdetBirimi(olcu) && std::abs(miktar - std::round(miktar)) > 1e-9) {
            cal(KasaSes::uyari);
            bildir(QStringLiteral("Adetle satılan üründe miktar tam sayı olmalı"), urun.ad);
            co_return false;
        }
    }
    const KasaSepet yeni = sepet_.ekle(urun, miktar, birim, ekleme.teraziBarkod, ekleme.etiketTutar);
    std::optional<QString> secilecek;
    // Labelled and weighed products select the last line, which relies on ekle placing them at the
    // end. Other products may have joined an existing line, so theirs is looked up by product id,
    // skipping labelled lines.
    if (!ekleme.teraziBarkod.isEmpty() || urun.tartili) {
        if (!yeni.satirlar.isEmpty())
            secilecek = yeni.satirlar.last().anahtar;
    } else {
        for (const KasaSepetSatiri &s : yeni.satirlar)
            if (s.urun.id == urun.id && s.teraziBarkod.isEmpty()) {
                secilecek = s.anahtar;
                break;
            }
    }
    sepetDegisti(yeni, secilecek);
    cal(KasaSes::ekle);
    fisDurumuAyarla(QString());
    co_return true;
}

// Only search text is cleared; a barcode being entered stays in the field. The clearing comes
// before the add, so it happens even when the add is refused.
QCoro::Task<bool> KasaSatisDenetleyici::karttanEkle(KasaUrun urun) {
    if (aramaKipi())
        okuyucuAyarla(QString());
    QPointer<KasaSatisDenetleyici> ben(this);
    const bool eklendi = co_await urunEkle(std::move(urun));
    if (ben) {
        Q_EMIT degisti();
        odakla();
    }
    co_return eklendi;
}

// Replaces the basket and keeps the selection valid. Without secili the present selection stays;
// if its line is gone, the last line is selected, or none in an empty basket. Removing the
// selected b from a, b, c selects c. The lock is not tested here: urunEkle and urunHatasi test it
// beforehand.
void KasaSatisDenetleyici::sepetDegisti(KasaSepet yeni, std::optional<QString> secili) {
    sepet_ = std::move(yeni);
    if (secili)
        secili_ = secili;
    if (secili_ && !std::any_of(sepet_.satirlar.begin(), sepet_.satirlar.end(),
                                [this](const KasaSepetSatiri &s) { return s.anahtar == *secili_; }))
        secili_ =
            sepet_.satirlar.isEmpty() ? std::nullopt : std::optional<QString>(sepet_.satirlar.last().anahtar);
    Q_EMIT degisti();
    kaydetPlanla();
}

// While a sale is being sent, queried or undecided, the basket must keep matching it, since a
// retry under the old id needs the same body. Without a flow nothing is locked.
bool KasaSatisDenetleyici::sepetKilitli() const {
    return akis_ && (akis_->asama() == KsAkisAsamasi::gonderiliyor || akis_->sorguluyor() ||
                     akis_->asama() == KsAkisAsamasi::belirsiz);
}

// True means the caller must stop. The kilitli case is silent, the others warn, and the payment
// window is tested before the sale's own state.
bool KasaSatisDenetleyici::kilitliyseUyar() {
    if (kilitli())
        return true;
    if (odemePenceresiAcik_) {
        cal(KasaSes::uyari);
        bildir(QStringLiteral("Ödeme penceresi açıkken sepet değiştirilemez"),
               QStringLiteral("Ürünü eklemek için ödeme penceresini kapatın (Esc)."));
        return true;
    }
    if (sepetKilitli()) {
        cal(KasaSes::uyari);
        if (akisMesgul())
            bildir(QStringLiteral("Satış kaydediliyor, bekleyin"));
        else
            bildir(QStringLiteral("Önce sonucu belirsiz satışı sonuçlandırın"),
                   QStringLiteral("\"Aynı işlemle tekrar dene\" ya da \"Bırak\""));
        return true;
    }
    return false;
}

QCoro::Task<> KasaSatisDenetleyici::urunHatasi(KsHata hata) {
    static const QStringList kodlar = {QStringLiteral("URUN_YOK"), QStringLiteral("SATISA_KAPALI"),
                                       QStringLiteral("FIYAT_YOK"), QStringLiteral("STOK_YETERSIZ")};
    if (!kodlar.contains(hata.sunucuKodu()))
        co_return;
    const Json &veri = hata.veri();
    const qint64 id = veri.is_object() && veri.contains("stok_kart_id") ? ksI(veri["stok_kart_id"]) : 0;
    if (id <= 0)
        co_return;
    // The refused product's line is selected before the refresh, so the cashier sees which one it
    // was without waiting for the server.
    for (const KasaSepetSatiri &s : sepet_.satirlar)
        if (s.urun.id == id) {
            secili_ = s.anahtar;
            Q_EMIT degisti();
            break;
        }
    QPointer<KasaSatisDenetleyici> ben(this);
    KasaUrunOnbellegi *onbellek = onbellek_.get();
    co_await onbellek->urunTazele(id);
    // A new sale may have been sent during the refresh, and its basket must not change under it.
    if (!ben || bitti_ || sepetKilitli())
        co_return;
    const KasaSepet yeni = sepet_.urunleriTazele([onbellek](qint64 uid) { return onbellek->urun(uid); });
    sepetDegisti(yeni);
}

void KasaSatisDenetleyici::stoktaAraAyarla(bool acik) {
    // The flag is read when tara is called, so a search already sent keeps the old setting.
    stoktaAra_ = acik;
    Q_EMIT degisti();
    odakla();
}

bool KasaSatisDenetleyici::aramaKipi() const {
    const QString metin = okuyucu().trimmed();
    // The multiplier is split off first, so a quantity typed before a barcode does not switch the
    // panel to search results.
    return !metin.isEmpty() && !ksBarkodGibi(ksCarpanAyir(metin).second);
}

// Search text takes priority over the chosen tab. An empty favourites list falls back to all
// products, and a tab such as "k:12" asks for category "12".
KasaUrunListesi KasaSatisDenetleyici::panelUrunleri() const {
    if (!onbellek_)
        return {};
    if (aramaKipi())
        return KasaUrunListesi::kopyala(onbellek_->ara(okuyucu().trimmed()));
    if (sekme_ == u"fav") {
        const KasaUrunListesi &fav = onbellek_->favoriler();
        return fav.isEmpty() ? onbellek_->tumu() : fav;
    }
    if (sekme_.startsWith(u"k:"))
        return onbellek_->kategoride(sekme_.mid(2));
    return onbellek_->tumu();
}

} // namespace tarvix
