/*
 * Shows one warehouse: an identity card with its figures above its stock list and its movements.
 * izle() watches the provider under the pair of warehouse id and search text, and each change it
 * signals ends in yenile(), which picks between a waiting ring, an error block and the cards. The
 * last good data stays in sonVeri_, so a reload or a failed search leaves the cards standing. New
 * data makes icerikKur() build the cards anew, moving the one search field from the old stock card
 * into the new one.
 */
#include "app/ekranlar/depo/panel/depo_detay_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/depo_pencere_sonrasi.h"
#include "app/ekranlar/depo/ortak/depo_baslik.h"
#include "app/ekranlar/depo/ortak/depo_parcalari.h"
#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/ekranlar/depo/stok_hareketi_penceresi.h"
#include "app/ekranlar/depo/urun_karti_penceresi.h"
#include "app/ekranlar/depo/urunler/urun_ozetleri.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/pencere_kisayolu.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/api/api_exception.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QShortcut>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Without an exception there is still a message: yenile() also gets here when there is neither
// data nor loading nor an error.
QString detayHataMetni(const std::exception_ptr &hata) {
    return hata ? api_hata::mesajOf(hata) : QStringLiteral("Depo yüklenemedi");
}

// A caption in capitals over a large bold figure.
QWidget *rakam(const QString &baslik, const QString &deger, QRgb renk) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 2);
    d->addWidget(depoEtiket(baslik.toUpper(), 10.5, QFont::Bold, P::gri500));
    d->addWidget(depoEtiket(deger, 22, QFont::ExtraBold, renk));
    return w;
}

// An icon in front of a grey text, the line of the identity card.
QWidget *simgeliSatir(const QList<std::pair<Ikon, QString>> &parcalar) {
    auto *w = new QWidget;
    auto *d = dpxYatayDuzen(w, 6);
    for (int i = 0; i < parcalar.size(); ++i) {
        // The dot stands between entries, so one entry shows none and two show one.
        if (i > 0)
            d->addWidget(depoEtiket(QStringLiteral("·"), 12.5, QFont::Normal, P::gri400));
        d->addWidget(new IkonEtiketi(parcalar.at(i).first, 11, QColor::fromRgba(P::gri400)));
        auto *l = depoEtiket(parcalar.at(i).second, 12.5, QFont::Normal, P::gri600);
        l->setWordWrap(true);
        d->addWidget(l);
    }
    d->addStretch();
    return w;
}

QWidget *kartGovdesi(QWidget *ic, QMargins kenar = {0, 0, 0, 4}) {
    auto *g = new QWidget;
    auto *d = dpxDikeyDuzen(g, -1, kenar);
    d->addWidget(ic);
    return g;
}

} // namespace

DpxHucre detayMiktarHucresi(double miktar, const QString &birim) {
    // trimmed() drops the space left by an empty unit. Colour 0 keeps the table's own, so red
    // marks quantities below zero: -3 is red, 0 is not.
    return DpxHucre::metin((sayiTr(miktar) + u' ' + birim).trimmed(),
                           depoYaziStili(0, QFont::Bold, miktar < 0 ? P::kirmizi600 : 0));
}

QString detayMinMetni(double minStok) {
    // A minimum of zero or less counts as not set.
    return minStok > 0 ? sayiTr(minStok) : QStringLiteral("—");
}

QString detayKonumMetni(const DepoDetayVerisi &v) {
    const QString konum = v.konum();
    QString metin = konum.isEmpty() ? QStringLiteral("Konum girilmemiş") : konum;
    // The address is joined even when the place is missing, and one made of blanks alone is left
    // out.
    if (!v.adres.trimmed().isEmpty())
        metin += QStringLiteral(" · ") + v.adres.trimmed();
    return metin;
}

QRgb detayNegatifRengi(qint64 negatif) {
    return negatif < 1 ? P::yesil700 : P::kirmizi600;
}

QString detayHareketRotasi(qint64 depoId) {
    return QStringLiteral("/depo/hareketler?depo_id=") + QString::number(depoId);
}

DepoDetayEkrani::DepoDetayEkrani(Kapsayici &oturum, qint64 depoId, QWidget *ust)
    : DepoEkrani(oturum, QStringLiteral("DepoDetayEkrani"), Qt::Vertical, ust), depoId_(depoId) {
    // The slot that yenile() and icerikKur() fill with one widget at a time, kept in durum_.
    durumDuzeni_ = govdeTutucusu();

    // The search field outlives the cards around it: it keeps its text across every reload.
    auto *ara = new DpxDugme({.etiket = {},
                              .simge = Ikon{0xf002},
                              .eylem = [this] { this->ara(); },
                              .ipucu = QStringLiteral("Ara"),
                              .ic = {9, 6, 9, 6}});
    ara->setObjectName(QStringLiteral("detayAraDugmesi"));
    aramaAlani_ = new DpxGirdi({.ipucu = QStringLiteral("Ürün ara..."),
                                .enter =
                                    [this] {
                                        // this-> is needed: the local button ara hides the method
                                        // of that name.
                                        this->ara();
                                    }},
                               this);
    aramaAlani_->setObjectName(QStringLiteral("detayArama"));
    aramaAlani_->setFixedWidth(240);
    aramaAlani_->hide();
    auto *aramaKutusu = new QWidget(this);
    aramaKutusu->setObjectName(QStringLiteral("detayAramaKutusu"));
    auto *ad = dpxYatayDuzen(aramaKutusu, 6);
    ad->addWidget(aramaAlani_);
    ad->addWidget(ara);
    // Hidden until icerikKur() gives it a place in a card; as a bare child it would show over the
    // screen.
    aramaKutusu->hide();

    connect(pencereKisayolu(this, Qt::Key_F5), &QShortcut::activated, this, &DepoDetayEkrani::tazele);

    // Last, since it runs yenile() at once, and that uses the slot and, when data is there
    // already, the search field.
    izle();
}

DepoDetayEkrani::~DepoDetayEkrani() = default;

void DepoDetayEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    yerlestir();
}

void DepoDetayEkrani::izle() {
    // The old connection goes first, or a late answer to the previous search would still trigger
    // yenile().
    if (bag_)
        disconnect(bag_);
    izleme_ = depoDetayProvider(oturum_).izle({depoId_, arama_});
    bag_ = connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &DepoDetayEkrani::yenile);
    // The signal tells of changes from now on; the state the provider already holds has to be read
    // here.
    yenile();
}

void DepoDetayEkrani::ara() {
    const QString metin = aramaAlani_->metin().trimmed();
    // The same text again is a request to reload, while another text becomes a new key and so a
    // new watch: after "boya", submitting " boya " reloads and "vida" starts a watch.
    if (metin == arama_) {
        tazele();
        return;
    }
    arama_ = metin;
    izle();
}

void DepoDetayEkrani::tazele() {
    // Refreshes the search being watched, not text typed since and not yet submitted.
    depoDetayProvider(oturum_).yenile({depoId_, arama_});
}

void DepoDetayEkrani::basligiKur() {
    // The right to write is unknown until data arrives, so it has three states. The header is
    // rebuilt when the state changes, for instance from unknown to writable, and a reload with the
    // same right keeps its buttons.
    const std::optional<bool> yazabilir = sonVeri_ ? std::optional<bool>(sonVeri_->yazabilir) : std::nullopt;
    if (baslik_ && yazabilir == baslikYazabilir_)
        return;
    baslikYazabilir_ = yazabilir;
    if (baslik_)
        baslik_->deleteLater();
    // The action holds the session and not this screen, which the navigation may take away.
    Kapsayici *oturum = &oturum_;
    paneleDon_ =
        new DpxDugme({.etiket = QStringLiteral("Panele Dön"), .simge = Ikon{0xf060}, .eylem = [oturum] {
                          ekranaGit(*oturum, QStringLiteral("/depo"));
                      }});
    paneleDon_->setObjectName(QStringLiteral("paneleDon"));
    QList<QWidget *> eylemler{paneleDon_};
    // The old button goes with the old header, so the pointer must not outlive it.
    stokHareketi_ = nullptr;
    if (yazabilir.value_or(false)) {
        stokHareketi_ = new DpxDugme({.etiket = QStringLiteral("Stok Hareketi"),
                                      .simge = Ikon{0xf067},
                                      .birincil = true,
                                      .eylem = [this] {
                                          stokHareketiAc();
                                      }});
        stokHareketi_->setObjectName(QStringLiteral("stokHareketi"));
        eylemler << stokHareketi_;
    }
    baslik_ = new DepoBaslik(oturum_, QStringLiteral("panel"), eylemler);
    baslikYeri_->layout()->addWidget(baslik_);
}

void DepoDetayEkrani::yenile() {
    const SaglayiciDurumu<DepoDetayVerisi> &durum = izleme_.durum();
    // A value counts as new once loading is over and there is no error; one that comes with either
    // does not replace sonVeri_.
    const bool yeniKayit = durum.deger && !durum.yukleniyor && !durum.hata;
    hataMetni_.clear();
    if (yeniKayit) {
        sonVeri_ = durum.deger;
        // Moves together with the data: while a new search runs or after it failed, the cards
        // still belong to the earlier text.
        gosterilenArama_ = izleme_.anahtar().second;
    } else if (durum.hata && !durum.yukleniyor && sonVeri_) {
        // The data on screen stays; the failed search or reload is said once.
        dpxBildirim(window(), detayHataMetni(durum.hata), {.alt = {}, .hata = true});
    }
    basligiKur();
    // The thin line is for reloads; the first read has the ring in the slot.
    ilerleme_->setVisible(durum.yukleniyor && sonVeri_.has_value());
    if (sonVeri_) {
        // Loading or a failure keeps the cards as they are, along with their scroll position.
        if (yeniKayit || !kunye_)
            icerikKur();
        return;
    }
    // No data has arrived so far, so the slot holds at most an earlier ring or error block.
    if (durum_) {
        durum_->deleteLater();
        durum_ = nullptr;
    }
    if (durum.yukleniyor) {
        auto *yer = new QWidget;
        auto *d = dpxDikeyDuzen(yer, -1, {0, 80, 0, 0});
        d->addWidget(DpxDonenSimge::halka(yer), 0, Qt::AlignHCenter);
        durum_ = yer;
    } else {
        hataMetni_ = detayHataMetni(durum.hata);
        auto *yer = new QWidget;
        yer->setObjectName(QStringLiteral("detayHatasi"));
        auto *d = dpxDikeyDuzen(yer, -1, {0, 60, 0, 0});
        d->addWidget(new DpxBos(Ikon{0xf06a}, hataMetni_));
        durum_ = yer;
    }
    durumDuzeni_->addWidget(durum_);
}

void DepoDetayEkrani::icerikKur() {
    const DepoDetayVerisi &v = *sonVeri_;
    QWidget *aramaKutusu = aramaAlani_->parentWidget();
    // Read before hiding, which takes the focus away.
    const bool odakta = aramaAlani_->odakta();
    aramaKutusu->hide();
    // The box sits in the old stock card; it has to be moved out before that card is deleted, or
    // it would be destroyed with it.
    aramaKutusu->setParent(this);
    if (durum_) {
        durum_->hide();
        durum_->deleteLater(); // a row of it may be running the click that got here
    }
    auto *icerik = new QWidget;
    durum_ = icerik;
    auto *d = dpxDikeyDuzen(icerik, 16);
    kunye_ = kunyeKur(v);
    d->addWidget(kunye_);
    cift_ = new QBoxLayout(QBoxLayout::LeftToRight);
    cift_->setSpacing(16);
    stokKarti_ = stoklarKur(v, gosterilenArama_);
    hareketKarti_ = hareketlerKur(v);
    cift_->addWidget(stokKarti_, 7);
    cift_->addWidget(hareketKarti_, 5);
    d->addLayout(cift_);
    durumDuzeni_->addWidget(icerik);
    // setParent leaves a widget hidden, and the field was hidden on its own in the constructor, so
    // both are shown.
    aramaAlani_->show();
    aramaKutusu->show();
    if (odakta)
        aramaAlani_->alan()->setFocus();
    // The cards must be in cift_ by now: yerlestir() sets stretch and alignment on them.
    yerlestir();
}

void DepoDetayEkrani::yerlestir() {
    // A resize can come before the first data, when there are no cards.
    if (!cift_)
        return;
    // The page's own margins (18 a side) are what the cards do not get.
    yanYana_ = width() - 36 >= kYanYanaEsik;
    cift_->setDirection(yanYana_ ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Side by side the width is shared 7 to 5: a 1236 px screen has 1200, less the 16 px gap 1184,
    // about 691 and 493. One above the other the factors would share out height, so they are 0.
    cift_->setStretchFactor(stokKarti_, yanYana_ ? 7 : 0);
    cift_->setStretchFactor(hareketKarti_, yanYana_ ? 5 : 0);
    // Top alignment lets the shorter card keep its own height beside the longer one.
    cift_->setAlignment(stokKarti_, yanYana_ ? Qt::AlignTop : Qt::Alignment());
    cift_->setAlignment(hareketKarti_, yanYana_ ? Qt::AlignTop : Qt::Alignment());
}

QWidget *DepoDetayEkrani::kunyeKur(const DepoDetayVerisi &v) {
    auto *govde = new QWidget;
    auto *sarmal = new SarmaliDuzen(24, 14, true, govde);
    sarmal->setContentsMargins(18, 16, 18, 16);
    sarmal->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);

    auto *kimlik = new QWidget;
    auto *kd = dpxYatayDuzen(kimlik, 14);
    auto *kare = new DepoKutu({.zemin = P::mavi50, .kenar = P::mavi100, .kose = 12});
    kare->setFixedSize(48, 48);
    auto *kared = dpxDikeyDuzen(kare);
    kared->addWidget(new IkonEtiketi(Ikon{0xf494}, 20, QColor::fromRgba(P::mavi600)), 0, Qt::AlignCenter);
    kd->addWidget(kare, 0, Qt::AlignTop);
    auto *yazi = new QWidget;
    auto *yd = dpxDikeyDuzen(yazi, 4);
    auto *ilk = dpxYatayDuzen(nullptr, 8);
    auto *ad = depoEtiket(v.ad, 19, QFont::Bold, P::gri900);
    ad->setObjectName(QStringLiteral("detayAdi"));
    ilk->addWidget(ad);
    if (!v.kod.isEmpty()) {
        const auto [arka, yaziRengi] = DpxPill::pillRenkleri(QStringLiteral("muted"));
        ilk->addWidget(new DpxPill(v.kod, arka, yaziRengi));
    }
    if (!v.aktif) {
        const auto [arka, yaziRengi] = DpxPill::pillRenkleri(QStringLiteral("cikis"));
        ilk->addWidget(new DpxPill(QStringLiteral("Pasif"), arka, yaziRengi));
    }
    ilk->addStretch();
    yd->addLayout(ilk);
    auto *konum = simgeliSatir({{Ikon{0xf3c5}, detayKonumMetni(v)}});
    konum->setObjectName(QStringLiteral("detayKonum"));
    yd->addWidget(konum);
    QList<std::pair<Ikon, QString>> iletisim;
    if (!v.sorumluKisi.isEmpty())
        iletisim.append({Ikon{0xf007}, v.sorumluKisi});
    if (!v.telefon.isEmpty())
        iletisim.append({Ikon{0xf095}, v.telefon});
    // Without a contact person and a phone the line is left out, not shown empty.
    if (!iletisim.isEmpty())
        yd->addWidget(simgeliSatir(iletisim));
    kd->addWidget(yazi);
    sarmal->addWidget(kimlik);

    auto *rakamlar = new QWidget;
    auto *rd = dpxYatayDuzen(rakamlar, 28);
    rd->addWidget(rakam(QStringLiteral("Ürün Çeşidi"), sayiTr(double(v.kartSayisi)), P::gri900));
    rd->addWidget(rakam(QStringLiteral("Toplam Miktar"), sayiTr(v.toplamMiktar), P::gri900));
    auto *negatif =
        rakam(QStringLiteral("Negatif"), sayiTr(double(v.negatifSayisi)), detayNegatifRengi(v.negatifSayisi));
    negatif->setObjectName(QStringLiteral("detayNegatif"));
    rd->addWidget(negatif);
    sarmal->addWidget(rakamlar);
    auto *k = new DpxKart(govde);
    k->setObjectName(QStringLiteral("detayKunye"));
    return k;
}

QWidget *DepoDetayEkrani::stoklarKur(const DepoDetayVerisi &v, const QString &arama) {
    // The search box goes into the card's title, so it belongs to this card until icerikKur()
    // takes it back.
    auto *baslik =
        new DpxKartBasligi(Ikon{0xf468}, QColor::fromRgba(P::mavi600), QStringLiteral("Bu Depodaki Stoklar"),
                           QString(), aramaAlani_->parentWidget());
    // Reset first: an empty list builds no table, and the old one is on its way out with its card.
    stokTablosu_ = nullptr;
    QWidget *govde = nullptr;
    if (v.stoklar.isEmpty()) {
        // An empty list means something else when a search was on, so the text depends on arama,
        // which is the text the data was read with.
        govde = kartGovdesi(new DpxBos(Ikon{0xf466}, arama.isEmpty()
                                                         ? QStringLiteral("Bu depoda stok yok.")
                                                         : QStringLiteral("Aramayla eşleşen stok yok.")),
                            {16, 24, 16, 24});
    } else {
        auto *tablo = new DpxTablo({DpxSutun::esnek(QStringLiteral("Ürün"), 46),
                                    DpxSutun::esnek(QStringLiteral("Bu Depoda"), 18, true),
                                    DpxSutun::esnek(QStringLiteral("Genel Toplam"), 18, true),
                                    DpxSutun::esnek(QStringLiteral("Min"), 12, true)});
        tablo->setObjectName(QStringLiteral("detayStoklari"));
        QList<DpxSatir> satirlar;
        // The link's action holds a guarded pointer that turns null when the screen is destroyed.
        QPointer<DepoDetayEkrani> ben(this);
        for (const DepoDetayStok &s : v.stoklar) {
            // Copied out, since s belongs to sonVeri_, which the next read replaces.
            const qint64 id = s.id;
            QList<DpxHucreSatiri> urun{{DpxParca::ad(
                s.ad,
                [ben, id] {
                    if (ben)
                        ben->kartAc(id);
                },
                QFont::DemiBold)}};
            QStringList alt;
            // Empty parts are skipped before joining: code "A1" and no barcode give "A1" without a
            // dot, and with neither there is no second line.
            for (const QString &p : {s.kod, s.barkod})
                if (!p.isEmpty())
                    alt << p;
            if (!alt.isEmpty())
                urun.append(
                    {DpxParca::metin(alt.join(QStringLiteral(" · ")), depoYaziStili(11, 0, P::gri500))});
            satirlar.append({DpxHucre::satirlar(std::move(urun)), detayMiktarHucresi(s.miktar, s.birim),
                             sayiTr(s.genelToplam),
                             DpxHucre::metin(detayMinMetni(s.minStok), depoYaziStili(0, 0, P::gri500))});
        }
        tablo->satirlariAyarla(std::move(satirlar));
        // At most 520 px of rows; a longer list scrolls inside the card.
        tablo->kendiKaydirirAyarla(true);
        tablo->setMaximumHeight(520);
        stokTablosu_ = tablo;
        govde = kartGovdesi(tablo);
    }
    auto *k = new DpxKart(baslik, govde);
    k->setObjectName(QStringLiteral("detayStokKarti"));
    return k;
}

QWidget *DepoDetayEkrani::hareketlerKur(const DepoDetayVerisi &v) {
    Kapsayici *oturum = &oturum_;
    const QString rota = detayHareketRotasi(v.id);
    auto *tumu = new DpxBaglanti(QStringLiteral("Tümü →"), [oturum, rota] { ekranaGit(*oturum, rota); });
    tumu->setObjectName(QStringLiteral("detayTumHareketler"));
    auto *baslik = new DpxKartBasligi(Ikon{0xf1da}, QColor::fromRgba(P::mor600),
                                      QStringLiteral("Depo Hareketleri"), QString(), tumu);
    hareketTablosu_ = nullptr;
    QWidget *govde = nullptr;
    if (v.hareketler.isEmpty()) {
        govde = kartGovdesi(new DpxBos(DpxBos::Ayar{.metin = QStringLiteral("Bu depoda hareket yok.")}),
                            {16, 14, 16, 16});
    } else {
        // The name gives some of its share to the type's pill and the date, which beside the stock
        // list would be cut: a long name is shortened, a pill or a time should not be.
        auto *tablo = new DpxTablo({DpxSutun::esnek(QStringLiteral("Ürün"), 38),
                                    DpxSutun::esnek(QStringLiteral("Tip"), 24),
                                    DpxSutun::esnek(QStringLiteral("Miktar"), 12, true),
                                    DpxSutun::esnek(QStringLiteral("Tarih"), 20)});
        tablo->setObjectName(QStringLiteral("detayHareketleri"));
        QList<DpxSatir> satirlar;
        for (const DepoHareketi &h : v.hareketler) {
            QList<DpxHucreSatiri> urun{{DpxParca::metin(h.kartAd.isEmpty() ? QStringLiteral("—") : h.kartAd,
                                                        depoYaziStili(0, QFont::DemiBold, P::gri900))}};
            // The second line is the reason, or the receiver when there is no reason; with both
            // empty the row has one line.
            const QString ikinci = h.verilisNedeni.isEmpty() ? h.kimeVerildi : h.verilisNedeni;
            if (!ikinci.isEmpty())
                urun.append({DpxParca::metin(ikinci, depoYaziStili(11, 0, P::gri500))});
            satirlar.append({DpxHucre::satirlar(std::move(urun)),
                             DpxHucre::pill(DpxPill::hareketTipi(h.hareketTipi)), sayiTr(h.miktar),
                             DpxHucre::metin(istasyonSaati(h.createdAt), depoYaziStili(11.5, 0, P::gri500))});
        }
        tablo->satirlariAyarla(std::move(satirlar));
        hareketTablosu_ = tablo;
        govde = kartGovdesi(tablo);
    }
    auto *k = new DpxKart(baslik, govde);
    k->setObjectName(QStringLiteral("detayHareketKarti"));
    return k;
}

// The product link drops the returned task; a QCoro task starts at once and runs on without being
// awaited. The reload is handed over as a callback and does not run here.
QCoro::Task<> DepoDetayEkrani::kartAc(qint64 kartId) {
    return degisirse(this, urunKartiPenceresi(this, oturum_, kartId), [this] { tazele(); });
}

// Reached from the button that basligiKur() adds when the data allows writing.
QCoro::Task<> DepoDetayEkrani::stokHareketiAc() {
    return degisirse(this, stokHareketiPenceresi(this, oturum_, std::nullopt), [this] { tazele(); });
}

} // namespace tarvix
