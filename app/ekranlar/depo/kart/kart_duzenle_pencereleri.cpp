#include "app/ekranlar/depo/kart/kart_duzenle_pencereleri.h"

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/fiyat/fiyat_akisi.h"
#include "app/ekranlar/depo/fiyat/fiyat_parcalari.h"
#include "app/ekranlar/depo/kart/kart_gorseli.h"
#include "app/ekranlar/depo/kart/urun_karti_denetleyici.h"
#include "app/ekranlar/depo/urun_kayit/urun_olculeri.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_gorsel_alani.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_oneri_girdisi.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_secici.h"
#include "app/tarvix_shared/core/api/api_exception.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

const FiyatArayuzu &sozu(const FiyatArayuzu *soz) {
    return soz ? *soz : FiyatArayuzu::program();
}

// The failure's text and whether the write may have happened.
std::pair<QString, bool> hataMetni(std::exception_ptr hata) {
    try {
        std::rethrow_exception(hata);
    } catch (const ApiException &e) {
        if (DepoIstemci::belirsiz(e))
            return {UrunKartiDenetleyici::kYanitsizKart, true};
    } catch (...) {
    }
    return {depoHataMetni(hata), false};
}

// The dialog's frame lays itself out again once its body grew (a chosen picture's preview): a
// body in the frame's scrolling area does not tell it by itself.
void cerceveyiYerlestir(QWidget *govde) {
    QPointer<QWidget> g(govde);
    QTimer::singleShot(0, govde, [g] {
        for (QWidget *w = g; w; w = w->parentWidget())
            if (qobject_cast<DpxPencere *>(w)) {
                QCoreApplication::postEvent(w, new QEvent(QEvent::LayoutRequest));
                return;
            }
    });
}

DpxGirdi *metinAlani(const QString &metin, const QString &ipucu, bool esAralikli = false) {
    return new DpxGirdi({.metin = metin, .ipucu = ipucu, .esAralikli = esAralikli});
}

// Opens body in a frame and waits; true when the body reported it saved.
template <class Govde>
QCoro::Task<bool> pencereAc(QWidget *baglam, Govde *govde, QString baslik, qreal genislik, QString birincil) {
    DpxPencere::Ayar ayar;
    ayar.baslik = std::move(baslik);
    ayar.govde = govde;
    ayar.enFazlaGenislik = genislik;
    ayar.birincilEtiket = std::move(birincil);
    QPointer<Govde> g(govde);
    ayar.birincilEylem = [g] {
        if (g)
            g->kaydet();
    };
    auto *pencere = new DpxPencere(std::move(ayar));
    QPointer<DpxPencere> p(pencere);
    QObject::connect(govde, &Govde::mesgulDegisti, pencere, [p](bool mesgul) {
        if (p)
            p->mesgulAyarla(mesgul);
    });
    DpxDiyalogAyari diyalog;
    diyalog.disariTiklaKapatir = false;
    diyalog.kapatmaIzni = [g] { return !g || !g->mesgul(); };
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere, std::move(diyalog));
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace

KartBilgiGovdesi::KartBilgiGovdesi(Kapsayici &oturum, UrunKartiDetayi detay, std::function<void()> belirsiz,
                                   const FiyatArayuzu *soz, QWidget *ust)
    : QWidget(ust), oturum_(oturum), detay_(std::move(detay)), belirsiz_(std::move(belirsiz)), soz_(soz) {
    setObjectName(QStringLiteral("kartBilgiGovdesi"));
    const KartBilgiGirdisi g = kartBilgiBaslangici(detay_.kart);
    tipDegeri_ = g.stokTipi;
    birimDegeri_ = g.birim;
    auto *dizi = new QVBoxLayout(this);
    dizi->setContentsMargins(0, 0, 0, 0);
    dizi->setSpacing(14);

    ad_ = new DpxGirdi({.metin = g.ad, .otomatikOdak = true});
    ad_->setProperty("dpxIlkOdak", true);
    dizi->addWidget(new DpxAlan(QStringLiteral("Ürün Adı"), true, ad_));

    kod_ = metinAlani(g.kod, QStringLiteral("Örn: URN-001"), true);
    barkod_ = metinAlani(g.barkod, QString(), true);
    dizi->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Stok Kodu / SKU"), false, kod_),
                                 new DpxAlan(QStringLiteral("Barkod"), false, barkod_,
                                             QStringLiteral("Firmada tekil olmalı — pazaryeri eşleşmesinin "
                                                            "anahtarı."))));

    QList<DpxSecenek<QString>> tipler;
    for (const StokTipi &t : stokTipleri())
        tipler.append({t.anahtar, t.etiket});
    tip_ = new DpxSecici<QString>(tipDegeri_, tipler, [this](const QString &t) { tipDegeri_ = t; });
    birim_ = new DpxSecici<QString>(birimDegeri_, birimSecenekleri(detay_.kart.birim),
                                    [this](const QString &b) { birimDegeri_ = b; });
    dizi->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Stok Tipi"), false, tip_),
                                 new DpxAlan(QStringLiteral("Birim"), false, birim_)));

    const QString oneri = QStringLiteral("Seçin ya da yeni yazın");
    kategori_ = new DpxOneriGirdisi(detay_.kategoriler, oneri, g.kategori);
    kategori_->setObjectName(QStringLiteral("kategori"));
    marka_ = new DpxOneriGirdisi(detay_.markalar, oneri, g.marka);
    marka_->setObjectName(QStringLiteral("marka"));
    dizi->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Kategori"), false, kategori_),
                                 new DpxAlan(QStringLiteral("Marka"), false, marka_)));

    olculer_ = new UrunOlculeri(g.olculer, [this](const UrunOlcuMetinleri &o) { olculer_->degerleriAyarla(o); });
    dizi->addWidget(olculer_);

    aciklama_ = metinAlani(g.aciklama, QStringLiteral("İsteğe bağlı açıklama"));
    dizi->addWidget(new DpxAlan(QStringLiteral("Açıklama"), false, aciklama_));
    dizi->addWidget(fiyatEtiketi(QStringLiteral("Stok miktarı burada değişmez (yalnız stok hareketiyle); fiyat "
                                                "ve durum kendi kartlarından değişir."),
                                 12, QFont::Normal, P::gri500, this));
}

KartBilgiGirdisi KartBilgiGovdesi::girdi() const {
    return {.ad = ad_->metin(),
            .kod = kod_->metin(),
            .barkod = barkod_->metin(),
            .stokTipi = tipDegeri_,
            .birim = birimDegeri_,
            .kategori = kategori_->girdi()->metin(),
            .marka = marka_->girdi()->metin(),
            .aciklama = aciklama_->metin(),
            .olculer = olculer_->degerler()};
}

void KartBilgiGovdesi::mesgulAyarla(bool mesgul) {
    mesgul_ = mesgul;
    Q_EMIT mesgulDegisti(mesgul);
}

QCoro::Task<> KartBilgiGovdesi::kaydet() {
    QPointer<KartBilgiGovdesi> ben(this);
    if (mesgul_)
        co_return;
    const FiyatArayuzu &soz = sozu(soz_);
    const KartBilgiGirdisi g = girdi();
    if (const std::optional<KartHatasi> h = kartBilgiHatasi(g)) {
        QCoro::Task<> kutu = soz.hata(this, h->baslik, h->metin);
        co_await std::move(kutu);
        co_return;
    }
    if (const std::optional<KartSorusu> soru = barkodSorusu(detay_.kart.barkod, g.barkod)) {
        DpxOnayAyari ayar{.metin = soru->metin, .maddeler = soru->maddeler, .tehlike = soru->tehlike};
        QCoro::Task<bool> sor = soz.onay(this, soru->baslik, soru->onay, std::move(ayar));
        const bool evet = co_await std::move(sor);
        if (!ben || !evet)
            co_return;
    }
    Json govde = kartBilgiGovdesi(detay_.kart.id, g);
    const QString metin = QString::fromStdString(govde.dump());
    const QString islemId = metin == belirsizGovde_ ? belirsizId_ : depoIslemIdUret();
    DepoIstemci &istemci = depoIstemciProvider(oturum_);
    const std::function<void()> belirsiz = belirsiz_;
    mesgulAyarla(true);
    QString mesaj;
    std::exception_ptr hata;
    try {
        mesaj = co_await istemci.kartBilgiKaydet(std::move(govde), islemId);
    } catch (...) {
        hata = std::current_exception();
    }
    const auto [hataYazisi, yanitsiz] = hata ? hataMetni(hata) : std::pair<QString, bool>{};
    if (yanitsiz && belirsiz)
        belirsiz();
    if (!ben)
        co_return;
    if (!hata) {
        belirsizGovde_.clear();
        soz.bildirim(this, mesaj.isEmpty() ? QStringLiteral("Ürün bilgileri güncellendi") : mesaj, g.ad.trimmed());
        Q_EMIT kaydedildi();
        dpxDiyalogKapat(this, true);
        co_return;
    }
    if (yanitsiz) {
        belirsizGovde_ = metin;
        belirsizId_ = islemId;
    }
    mesgulAyarla(false);
    QCoro::Task<> kutu = soz.hata(this, QStringLiteral("Kaydedilemedi"), hataYazisi);
    co_await std::move(kutu);
}

QCoro::Task<bool> kartBilgiPenceresi(QWidget *baglam, Kapsayici &oturum, UrunKartiDetayi detay,
                                     std::function<void()> belirsiz) {
    auto *govde = new KartBilgiGovdesi(oturum, std::move(detay), std::move(belirsiz));
    return pencereAc(baglam, govde, QStringLiteral("Kart Bilgileri"), 780, QStringLiteral("Kaydet"));
}

KapakGorseliGovdesi::KapakGorseliGovdesi(Kapsayici &oturum, UrunKarti kart, std::function<void()> belirsiz,
                                         const FiyatArayuzu *soz, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kart_(std::move(kart)), belirsiz_(std::move(belirsiz)), soz_(soz) {
    setObjectName(QStringLiteral("kapakGorseliGovdesi"));
    auto *dizi = new QVBoxLayout(this);
    dizi->setContentsMargins(0, 0, 0, 0);
    dizi->setSpacing(14);

    auto *satir = new QHBoxLayout;
    satir->setSpacing(14);
    mevcut_ = new KartGorseli(kart_.gorsel, 120, Ikon{0xf03e, IkonStili::Cizgi},
                              &tokensizIstemciProvider(oturum_), this);
    satir->addWidget(mevcut_, 0, Qt::AlignTop);
    auto *sag = new QVBoxLayout;
    sag->setSpacing(6);
    sag->addWidget(new DpxEtiket(QStringLiteral("Mevcut kapak"), false));
    sag->addWidget(fiyatEtiketi(kart_.gorsel ? QStringLiteral("Yeni görsel seçerseniz bunun yerine geçer.")
                                             : QStringLiteral("Bu ürünün görseli yok."),
                                12.5, QFont::Normal, P::gri500, this));
    if (kart_.gorsel) {
        auto *kaldir = new DpxDugme({.etiket = QStringLiteral("Kapağı Kaldır"), .simge = Ikon{0xf1f8}});
        kaldir->setObjectName(QStringLiteral("kapagiKaldir"));
        QPointer<KapakGorseliGovdesi> ben(this);
        kaldir->setEylem([ben] {
            if (ben)
                ben->gonder(true);
        });
        kaldir_ = kaldir;
        sag->addWidget(kaldir, 0, Qt::AlignLeft);
    }
    sag->addStretch(1);
    satir->addLayout(sag, 1);
    dizi->addLayout(satir);

    DpxGorselAlani::Ayar ayar;
    ayar.enFazla = 1;
    ayar.degisti = [this](const YuklenecekGorseller &liste) {
        secilen_ = liste;
        alan_->gorselleriAyarla(secilen_);
        cerceveyiYerlestir(this);
    };
    alan_ = new DpxGorselAlani(std::move(ayar));
    dizi->addWidget(new DpxAlan(QStringLiteral("Yeni kapak"), false, alan_));
}

void KapakGorseliGovdesi::mesgulAyarla(bool mesgul) {
    mesgul_ = mesgul;
    alan_->devreDisiAyarla(mesgul);
    if (auto *kaldir = qobject_cast<DpxDugme *>(kaldir_))
        kaldir->setEnabled(!mesgul);
    Q_EMIT mesgulDegisti(mesgul);
}

QCoro::Task<> KapakGorseliGovdesi::gonder(bool sil) {
    QPointer<KapakGorseliGovdesi> ben(this);
    if (mesgul_)
        co_return;
    const FiyatArayuzu &soz = sozu(soz_);
    std::optional<YuklenecekGorsel> gorsel;
    if (sil) {
        DpxOnayAyari ayar{.metin = kart_.ad,
                          .maddeler = {QStringLiteral("Görsel dosyası sunucudan silinir; geri alınamaz."),
                                       QStringLiteral("Ürünün başka görseli varsa sıradaki kapak olur.")},
                          .tehlike = true};
        QCoro::Task<bool> sor = soz.onay(this, QStringLiteral("Kapak görseli kaldırılsın mı?"),
                                         QStringLiteral("Evet, kaldır"), std::move(ayar));
        const bool evet = co_await std::move(sor);
        if (!ben || !evet)
            co_return;
    } else if (secilen_.isEmpty()) {
        QCoro::Task<> kutu = soz.hata(this, QStringLiteral("Görsel seçilmedi"),
                                      QStringLiteral("Yeni kapak için bir görsel seçin ya da sürükleyip bırakın."));
        co_await std::move(kutu);
        co_return;
    } else {
        gorsel = secilen_.first();
    }
    // The same picture (or the removal) after a lost answer goes again under the same id: a second
    // removal must not take the next picture as well.
    const QString istek = sil ? QStringLiteral("sil") : gorsel->ad + u'|' + QString::number(qHash(gorsel->icerik));
    const QString islemId = istek == belirsizIstek_ ? belirsizId_ : depoIslemIdUret();
    const qint64 id = kart_.id;
    DepoIstemci &istemci = depoIstemciProvider(oturum_);
    const std::function<void()> belirsiz = belirsiz_;
    mesgulAyarla(true);
    QString mesaj;
    std::exception_ptr hata;
    try {
        mesaj = co_await istemci.urunGorsel(gorsel, id, sil, islemId);
    } catch (...) {
        hata = std::current_exception();
    }
    const auto [hataYazisi, yanitsiz] = hata ? hataMetni(hata) : std::pair<QString, bool>{};
    if (yanitsiz && belirsiz)
        belirsiz();
    if (!ben)
        co_return;
    if (!hata) {
        belirsizIstek_.clear();
        soz.bildirim(this, mesaj.isEmpty() ? QStringLiteral("Ürün görseli güncellendi") : mesaj, QString());
        Q_EMIT kaydedildi();
        dpxDiyalogKapat(this, true);
        co_return;
    }
    if (yanitsiz) {
        belirsizIstek_ = istek;
        belirsizId_ = islemId;
    }
    mesgulAyarla(false);
    QCoro::Task<> kutu = soz.hata(this, QStringLiteral("Görsel kaydedilemedi"), hataYazisi);
    co_await std::move(kutu);
}

QCoro::Task<bool> kapakGorseliPenceresi(QWidget *baglam, Kapsayici &oturum, UrunKarti kart,
                                        std::function<void()> belirsiz) {
    auto *govde = new KapakGorseliGovdesi(oturum, std::move(kart), std::move(belirsiz));
    return pencereAc(baglam, govde, QStringLiteral("Ürün Görseli"), 520, QStringLiteral("Kapak Yap"));
}

} // namespace tarvix
