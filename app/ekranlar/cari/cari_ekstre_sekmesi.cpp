/*
 * Shows one account's statement in a card with a search, a kind filter, a table and actions for
 * new movements, CSV and printing. The tab watches a provider keyed by account and row limit;
 * provider signals, permission changes and filter changes all end in yenile, which redraws from
 * the members. The last statement received stays in son_, so a re-read or a longer limit does not
 * blank the screen. The filter runs locally over son_, and the table, CSV and print page all take
 * their rows from gorunenler. The body and action widgets are built once and moved between cards
 * when the row count changes.
 */
#include "app/ekranlar/cari/cari_ekstre_sekmesi.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/cari/cari_durum_islemleri.h"
#include "app/ekranlar/cari/cari_ekstre_ciktisi.h"
#include "app/ekranlar/cari/cari_ekstre_metinleri.h"
#include "app/ekranlar/cari/cari_hareket_penceresi.h"
#include "app/ekranlar/cari/cari_ortak.h"
#include "app/ekranlar/cari/cari_sekme_hucreleri.h"
#include "app/ekranlar/cari/cari_sekme_parcalari.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

#include <memory>

namespace tarvix {

namespace {

constexpr Ikon kEkstreIkonu{0xf03a};
constexpr Ikon kYazici{0xf02f};
constexpr Ikon kIndir{0xf019};
constexpr Ikon kBilgi{0xf05a};

void bosalt(QVBoxLayout *yer) {
    dpxDuzeniBosalt(yer);
}

} // namespace

CariEkstreSekmesi::CariEkstreSekmesi(Kapsayici &kapsayici, CariDetay detay, Ayar ayar, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), detay_(std::move(detay)), ayar_(std::move(ayar)) {
    setObjectName(QStringLiteral("cari-ekstre-sekmesi"));
    dizi_ = dpxDikeyDuzen(this, 0);

    // Created outside the card because kartiKur hands this widget to each new card; the same holds
    // for govde_.
    eylemler_ = new QWidget(this);
    auto *ed = dpxYatayDuzen(eylemler_, 8);
    auto *tahsilat = new DpxDugme({.etiket = QStringLiteral("Tahsilat"),
                                   .simge = cari_ikon::kArti,
                                   .eylem = [this] { hareketAc(QStringLiteral("tahsilat")); },
                                   .ic = {10, 5, 10, 5}});
    tahsilat->setObjectName(QStringLiteral("cari-ekstre-tahsilat"));
    tahsilat_ = tahsilat;
    auto *odeme = new DpxDugme({.etiket = QStringLiteral("Ödeme"),
                                .simge = cari_ikon::kArti,
                                .eylem = [this] { hareketAc(QStringLiteral("odeme")); },
                                .ic = {10, 5, 10, 5}});
    odeme->setObjectName(QStringLiteral("cari-ekstre-odeme"));
    odeme_ = odeme;
    // CSV and print get no action here: yenile gives them one once there are visible rows.
    csvDugmesi_ =
        new DpxDugme({.etiket = QStringLiteral("CSV"),
                      .simge = kIndir,
                      .ipucu = QStringLiteral("Görünen satırları Excel'de açılabilen CSV dosyasına kaydeder"),
                      .ic = {10, 5, 10, 5}});
    csvDugmesi_->setObjectName(QStringLiteral("cari-ekstre-csv"));
    yazdirDugmesi_ =
        new DpxDugme({.etiket = QStringLiteral("Yazdır"),
                      .simge = kYazici,
                      .ipucu = QStringLiteral(
                          "Görünen satırlar yazdırma sayfasında açılır (PDF olarak da kaydedilebilir)"),
                      .ic = {10, 5, 10, 5}});
    yazdirDugmesi_->setObjectName(QStringLiteral("cari-ekstre-yazdir"));
    ed->addWidget(tahsilat_);
    ed->addWidget(odeme_);
    ed->addWidget(csvDugmesi_);
    ed->addWidget(yazdirDugmesi_);

    govde_ = new QWidget(this);
    auto *gd = dpxDikeyDuzen(govde_, 10);
    bar_ = cariInceBar(govde_);
    // The busy line keeps its room while hidden: a re-read moves no row under the pointer.
    QSizePolicy kural = bar_->sizePolicy();
    kural.setRetainSizeWhenHidden(true);
    bar_->setSizePolicy(kural);
    gd->addWidget(bar_);
    durumYeri_ = dpxDikeyDuzen();
    gd->addLayout(durumYeri_);

    suzgec_ = new QWidget(govde_);
    auto *sd = dpxYatayDuzen(suzgec_, 10, {12, 2, 12, 0});
    auto *buyutec = new IkonEtiketi(cari_ikon::kAra, 12, QColor::fromRgba(Tema::Palet::gri400));
    auto *ara = new DpxGirdi({.ipucu = QStringLiteral("Belge no, işlem veya açıklamada ara…"),
                              .onEk = buyutec,
                              .degisti = [this](const QString &m) {
                                  aramaAyarla(m);
                              }});
    ara->setObjectName(QStringLiteral("cari-ekstre-ara"));
    ara->setFixedWidth(300);
    aramaAlani_ = ara->alan();
    sd->addWidget(ara);
    // The values must equal the rows' kaynak exactly, since ekstreSuz compares them without
    // folding. The entry without a value turns the kind filter off.
    turSecici_ =
        new DpxSecici<QString>(QString(),
                               {{QString(), QStringLiteral("Tüm işlemler")},
                                {QStringLiteral("fatura"), QStringLiteral("Yalnız faturalar")},
                                {QStringLiteral("hareket"), QStringLiteral("Yalnız tahsilat/ödeme")}},
                               [this](const QString &t) { turAyarla(t); });
    turSecici_->setObjectName(QStringLiteral("cari-ekstre-tur"));
    turSecici_->setFixedWidth(200);
    sd->addWidget(turSecici_);
    sayac_ = cari_sekme::yazi(QString(), 12, QFont::Medium, cari_sekme::kGri);
    sayac_->setObjectName(QStringLiteral("cari-ekstre-sayac"));
    sd->addWidget(sayac_);
    sd->addStretch(1);
    gd->addWidget(suzgec_);

    tabloYeri_ = dpxDikeyDuzen();
    gd->addLayout(tabloYeri_);
    tablo_ = new DpxTablo(ekstreSutunlari(), kCariSekmeEnAzGenislik, govde_);
    tablo_->setObjectName(QStringLiteral("cari-ekstre-tablo"));
    gd->addWidget(tablo_);
    uyariYeri_ = dpxDikeyDuzen(nullptr, -1, {12, 0, 12, 12});
    gd->addLayout(uyariYeri_);

    // Permissions decide both the movement buttons and the row actions, so a change has to redraw
    // the tab. The connection ends with the tab.
    connect(&cariYetkiProvider(kapsayici_), &CariYetkiNotifier::degisti, this, [this] { yenile(); });
    // Must come last: it calls yenile, which touches the widgets created above.
    izle();
}

CariEkstreSekmesi::~CariEkstreSekmesi() = default;

void CariEkstreSekmesi::izle() {
    // The entry of the previous key may live on for another watcher: stop following it.
    disconnect(izlemeBaglantisi_);
    // The limit is part of the key, so another limit is a separate provider entry with its own
    // loading state.
    izleme_ = cariEkstreProvider(kapsayici_).izle({detay_.id, ayar_.limit});
    izlemeBaglantisi_ = connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { yenile(); });
    // The signal reports only later changes; a state that is already there has to be drawn now.
    yenile();
}

void CariEkstreSekmesi::limitAyarla(int limit) {
    // Asking for the current limit again neither resubscribes nor redraws.
    if (limit == ayar_.limit)
        return;
    ayar_.limit = limit;
    // The previous statement stays on screen, under the bar, until the longer one arrives.
    izle();
}

void CariEkstreSekmesi::aramaAyarla(const QString &metin) {
    // The field is written only when it differs, so typing does not reset its cursor. If setText
    // calls back into this method, the inner call stores the text and the check below spares a
    // second redraw.
    if (aramaAlani_->text() != metin)
        aramaAlani_->setText(metin);
    if (arama_ == metin)
        return;
    arama_ = metin;
    yenile();
}

void CariEkstreSekmesi::turAyarla(const QString &tur) {
    turSecici_->setDeger(tur);
    if (tur_ == tur)
        return;
    tur_ = tur;
    yenile();
}

QList<EkstreSatiri> CariEkstreSekmesi::gorunenler() const {
    return son_ ? ekstreSuz(son_->satirlar, arama_, tur_) : QList<EkstreSatiri>{};
}

// Redraws everything that depends on state, in a fixed order: take over a new statement, clear the
// message places, choose between no statement, an empty one and rows, then set the actions and the
// card. It can be called at any time after construction and repeated without piling up widgets, as
// the places are emptied first.
void CariEkstreSekmesi::yenile() {
    const SaglayiciDurumu<CariEkstre> &d = izleme_.durum();
    // A state without a value, as during the first read of a new limit, leaves the earlier
    // statement in place.
    if (d.deger)
        son_ = d.deger;
    const bool duzenle = crYetki(kapsayici_).duzenle;
    // The bar marks only a re-read over an existing statement; a first load is shown by the status
    // card below.
    bar_->setVisible(d.yukleniyor && son_.has_value());
    bosalt(durumYeri_);
    bosalt(tabloYeri_);
    bosalt(uyariYeri_);

    // Stays empty in the first two branches, which is what takes the actions from CSV and print
    // further down.
    QList<EkstreSatiri> gorunen;
    if (!son_) {
        // The retry captures the container rather than the tab, so it does not depend on this
        // widget's lifetime.
        Kapsayici *k = &kapsayici_;
        durumYeri_->addWidget(cariDurumKarti(
            d.yukleniyor ? nullptr : d.hata, [k] { cariTazele(*k); }, DpxDurumKarti::Cerceve::yok));
        suzgec_->hide();
        tablo_->hide();
    } else if (son_->satirlar.isEmpty()) {
        auto *bos = new DpxBos({.metin = QStringLiteral("Henüz hareket yok. Faturalar cariye bağlandıkça ve "
                                                        "tahsilat/ödeme girdikçe ekstre burada oluşur.")});
        bos->setObjectName(QStringLiteral("cari-ekstre-bos"));
        durumYeri_->addWidget(bos);
        suzgec_->hide();
        tablo_->hide();
    } else {
        gorunen = gorunenler();
        suzgec_->show();
        // Trimmed as in ekstreSuz, so spaces alone do not bring up the counter. With a filter on,
        // 3 matches out of 40 read "3 / 40 satır".
        const bool suzuluyor = !arama_.trimmed().isEmpty() || !tur_.isEmpty();
        sayac_->setVisible(suzuluyor);
        sayac_->setText(QString::number(gorunen.size()) + QStringLiteral(" / ") +
                        QString::number(son_->satirlar.size()) + QStringLiteral(" satır"));
        if (gorunen.isEmpty()) {
            auto *bos = new DpxBos({.metin = QStringLiteral("Bu süzgeçle eşleşen satır yok.")});
            bos->setObjectName(QStringLiteral("cari-ekstre-eslesmeyok"));
            tabloYeri_->addWidget(bos);
            tablo_->hide();
        } else {
            tabloyuKur(gorunen);
            tablo_->show();
        }
        // Stands outside the match check, so a search that finds nothing still tells the user that
        // older rows were not loaded.
        if (son_->kesildi) {
            QWidget *baglanti = nullptr;
            QString metin;
            // At the highest limit there is nothing more to load, so the notice carries no link.
            if (ayar_.limit >= kTumLimit) {
                metin = QStringLiteral(
                    "Ekstre en çok 5000 hareket gösterir; tamamı için faturalar ekranındaki cari "
                    "süzgecini kullanın.");
            } else {
                metin = QStringLiteral("Ekstre son ") + QString::number(ayar_.limit) +
                        QStringLiteral(" hareketi gösteriyor; daha eski satırlar yüklenmedi.");
                // Queued: the rebuild that follows removes the link that was clicked.
                baglanti = new cari_sekme::Baglanti(QStringLiteral("Tümünü yükle (en çok 5000)"), [this] {
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            // The owner of the tab may raise the limit itself through tumunuYukle;
                            // without that handler the tab changes its own limit.
                            if (ayar_.tumunuYukle)
                                ayar_.tumunuYukle();
                            else
                                limitAyarla(kTumLimit);
                        },
                        Qt::QueuedConnection);
                });
                baglanti->setObjectName(QStringLiteral("cari-ekstre-tumu"));
            }
            auto *uyari = new CariUyari(metin, kBilgi, baglanti);
            uyari->setObjectName(QStringLiteral("cari-ekstre-kesildi"));
            uyariYeri_->addWidget(uyari);
        }
    }

    tahsilat_->setVisible(duzenle);
    odeme_->setVisible(duzenle);
    csvDugmesi_->setEtiket(kaydediliyor_ ? QStringLiteral("Kaydediliyor") : QStringLiteral("CSV"));
    // While a save runs the action is removed, so a second press cannot start another one.
    csvDugmesi_->setEylem(kaydediliyor_ || gorunen.isEmpty() ? std::function<void()>{} : [this] { csv(); });
    yazdirDugmesi_->setEylem(gorunen.isEmpty() ? std::function<void()>{} : [this] { yazdir(); });

    // Counts all loaded rows, not the filtered ones, so typing in the search does not rebuild the
    // card around the field.
    const std::optional<qsizetype> sayi = son_ ? std::optional(son_->satirlar.size()) : std::nullopt;
    // On the first call both counts may be unset and therefore equal; kartKuruldu_ makes sure a
    // card is built even then.
    if (!kartKuruldu_ || sayi != kartSayisi_) {
        kartSayisi_ = sayi;
        kartiKur();
    }
}

// Replaces the card, whose row count is given at construction. The body and actions go back to the
// tab before the delete, because a deleted parent takes its children with it.
void CariEkstreSekmesi::kartiKur() {
    if (kart_) {
        govde_->setParent(this);
        eylemler_->setParent(this);
        delete kart_;
    }
    kartKuruldu_ = true;
    auto *kart =
        new cari_sekme::Kart(QStringLiteral("Hesap Ekstresi"), kEkstreIkonu, govde_,
                             kartSayisi_ ? std::optional<qint64>(*kartSayisi_) : std::nullopt, eylemler_);
    kart->setObjectName(QStringLiteral("cari-ekstre-kart"));
    kart_ = kart;
    dizi_->addWidget(kart);
    // Qt hides a widget when its parent changes, so both must be shown again.
    govde_->show();
    eylemler_->show();
}

// Fills the table with the filtered rows and chooses between refreshing in place and starting
// anew. Callers pass a non-empty list; yenile hides the table otherwise.
void CariEkstreSekmesi::tabloyuKur(const QList<EkstreSatiri> &gorunen) {
    // The table keeps the row builder after this method returns, so the rows live in a shared list
    // that the builder holds.
    auto satirlar = std::make_shared<const QList<EkstreSatiri>>(gorunen);
    const bool duzenle = crYetki(kapsayici_).duzenle;
    // Row actions can fire after the tab is gone; each checks this pointer before using it.
    QPointer<CariEkstreSekmesi> ben = this;
    EkstreHucreEylemleri e;
    e.faturaAc = [ben](const EkstreSatiri &s) {
        if (ben)
            ben->baglantiAc(QStringLiteral("/faturalar/detay?id=") + QString::number(s.refId));
    };
    Kapsayici *k = &kapsayici_;
    const qint64 cariId = detay_.id;
    e.sil = [ben, k, cariId](const EkstreSatiri &s) {
        // The deletion runs on as its own coroutine; a changed statement comes back through the
        // watched provider.
        if (ben)
            cariHareketSil(ben, *k, cariId, s);
    };
    auto kurucu = [satirlar, duzenle, e](int i) {
        return ekstreSatiri(satirlar->at(i), duzenle, e);
    };
    // The same records read again (the same rows of the same sources, some cells changed) are
    // replaced in place: the row under the pointer and the current row stay. Other rows (another
    // search, a row gone) are set anew.
    QList<QPair<QString, qint64>> anahtarlar;
    // Source and id together identify a row, since an invoice and a movement may carry the same
    // number: ("fatura", 12) is not ("hareket", 12). Order counts too, so the same rows in another
    // order are set anew.
    anahtarlar.reserve(gorunen.size());
    for (const EkstreSatiri &s : gorunen)
        anahtarlar.append({s.kaynak, s.refId});
    tablo_->sutunEnAziAyarla(kEkstreBelgeSutunu, ekstreBelgeGenisligi(gorunen));
    for (const auto &[sutun, enAz] : ekstreSutunEnAzlari(gorunen))
        tablo_->sutunEnAziAyarla(sutun, enAz);
    if (anahtarlar == tabloAnahtarlari_)
        tablo_->satirKurucuYenile(int(satirlar->size()), std::move(kurucu));
    else
        tablo_->satirKurucuAyarla(int(satirlar->size()), std::move(kurucu));
    // Stored only after the comparison above, ready for the next call.
    tabloAnahtarlari_ = std::move(anahtarlar);
}

void CariEkstreSekmesi::hareketAc(QString tur) {
    cariHareketPenceresi(this, kapsayici_, detay_.gorunenAd(), detay_.id, std::move(tur));
}

// The owner's handler takes precedence; the general link opener serves only when none was given.
void CariEkstreSekmesi::baglantiAc(const QString &yol) {
    if (ayar_.baglantiAc)
        ayar_.baglantiAc(yol);
    else
        tklBaglantiAc(kapsayici_, yol);
}

QCoro::Task<> CariEkstreSekmesi::csv() {
    // The rows are copied at the press, so a filter change or re-read while the save dialog is
    // open does not alter the file.
    const QList<EkstreSatiri> satirlar = gorunenler();
    if (satirlar.isEmpty() || kaydediliyor_)
        co_return;
    QPointer<CariEkstreSekmesi> ben = this;
    // Set before the first wait, and followed by a redraw, so the button shows the running save at
    // once.
    kaydediliyor_ = true;
    yenile();
    co_await ekstreCsvKaydet(this, detay_.id, detay_.cariKodu, satirlar);
    // The tab may be destroyed during the wait; its members must not be touched then.
    if (!ben)
        co_return;
    kaydediliyor_ = false;
    yenile();
}

QCoro::Task<> CariEkstreSekmesi::yazdir() {
    const QList<EkstreSatiri> satirlar = gorunenler();
    if (satirlar.isEmpty())
        co_return;
    // Nothing of the tab is used after this wait, so no guard pointer is needed here.
    co_await ekstreYazdir(this, detay_.id, detay_.gorunenAd(), detay_.cariKodu, satirlar);
}

} // namespace tarvix
