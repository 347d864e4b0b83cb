#include "app/ekranlar/pazaryeri/pzm_sip_sekme.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/ortak/tekrar_musteri.h"
#include "app/ekranlar/pazaryeri/pzm_ana_ozet.h"
#include "app/ekranlar/pazaryeri/pzm_etiket_bas.h"
#include "app/ekranlar/pazaryeri/pzm_fatura_pencereleri.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_isleme_al_penceresi.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_rota.h"
#include "app/ekranlar/pazaryeri/pzm_sip_csv.h"
#include "app/ekranlar/pazaryeri/pzm_sip_detay_paneli.h"
#include "app/ekranlar/pazaryeri/pzm_sip_ozet.h"
#include "app/ekranlar/pazaryeri/pzm_sip_ozet_paneli.h"
#include "app/ekranlar/pazaryeri/pzm_sip_sutun.h"
#include "app/ekranlar/pazaryeri/pzm_sip_tablo.h"
#include "app/ekranlar/pazaryeri/pzm_sip_toplu.h"
#include "app/ekranlar/pazaryeri/pzm_sip_web.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_daha_yukle.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/sarmali_duzen.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdlib>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

QString sr(QRgb r) {
    return Tema::stilRengi(r);
}

const QStringList kAylar{QStringLiteral("Ocak"),   QStringLiteral("Şubat"),   QStringLiteral("Mart"),
                         QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),   QStringLiteral("Haziran"),
                         QStringLiteral("Temmuz"), QStringLiteral("Ağustos"), QStringLiteral("Eylül"),
                         QStringLiteral("Ekim"),   QStringLiteral("Kasım"),   QStringLiteral("Aralık")};

bool icinde(const QWidget *w, const QWidget *kok) {
    for (; w; w = w->parentWidget())
        if (w == kok)
            return true;
    return false;
}

} // namespace

PzmSiparislerSekmesi::PzmSiparislerSekmesi(Kapsayici &oturum, PzmKanal kanal, PzmIzinler izinler,
                                           PzmSiparisSorgusu sorgu, QString acilacak, PzmSiparislerAyari ayar,
                                           QWidget *ust)
    : QWidget(ust), oturum_(oturum), kanal_(std::move(kanal)) {
    setObjectName(QStringLiteral("pzm-siparisler"));
    setFocusPolicy(Qt::StrongFocus);
    d_ = new PzmSiparislerDenetleyici(oturum_, kanal_.kod, izinler, std::move(sorgu), std::move(acilacak),
                                      std::move(ayar), this);
    toplu_ = new PzmSiparisToplu(oturum_, kanal_, *d_, this);
    auto *kok = dpxYatayDuzen(this, 0);
    liste_ = new QWidget(this);
    liste_->setObjectName(QStringLiteral("pzm-liste-bolumu"));
    auto *ld = dpxDikeyDuzen(liste_);
    kaydirma_ = dpxDikeyKaydirma(liste_);
    kaydirma_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    kaydirma_->setFocusPolicy(Qt::NoFocus);
    ld->addWidget(kaydirma_);
    auto *icerik = new QWidget;
    auto *d = dpxDikeyDuzen(icerik, 10, {4, 4, 10, 4});
    suzgecleriKur(d);
    ozet_ = new PzmSiparisOzetiPaneli(
        oturum_, kanal_,
        {.ay = [this](const QString &ay) { d_->ayDegisti(ay); },
         .urunSatis = kanal_.kod == u"trendyol" ? std::function<void()>([this] {
             ekranaGit(oturum_, pzmRota(kanal_.kod, QStringLiteral("urun_satis_detay")));
         })
                                                : std::function<void()>()},
        [this] { return d_->bugun(); }, icerik);
    d->addWidget(ozet_);
    // The list block is exactly as high as the visible area: the page scroll takes the summary out
    // of view, then the list scrolls inside.
    listeBlogu_ = new QWidget(icerik);
    listeBlogu_->setObjectName(QStringLiteral("pzm-liste-blogu"));
    auto *bd = dpxDikeyDuzen(listeBlogu_, 6);
    auto *bas = new QHBoxLayout;
    baslik_ = pzmEtiket({}, QStringLiteral("font-size:15px;font-weight:800;color:%1;").arg(sr(P::gri900)));
    baslik_->setObjectName(QStringLiteral("pzm-liste-basligi"));
    toplam_ = pzmEtiket(
        {}, QStringLiteral("font-size:11px;font-weight:800;color:%1;background:%2;border-radius:8px;"
                           "padding:1px 8px;")
                .arg(sr(P::beyaz), sr(P::gri800)));
    toplam_->setObjectName(QStringLiteral("pzm-liste-toplami"));
    bas->addWidget(baslik_);
    bas->addWidget(toplam_);
    bas->addStretch();
    bd->addLayout(bas);
    bant_ = new PzmBant(
        QStringLiteral("Liste okuma sınırına ulaşıldı; en eski siparişler listede olmayabilir. Tarih "
                       "aralığını daraltın."),
        PzmBantTuru::uyari, nullptr, {}, {}, listeBlogu_);
    bant_->setObjectName(QStringLiteral("pzm-kirpildi-bandi"));
    bant_->hide();
    bd->addWidget(bant_);
    ilerleme_ = new QWidget(listeBlogu_);
    ilerleme_->setFixedHeight(2);
    ilerleme_->setObjectName(QStringLiteral("pzm-ilerleme"));
    bd->addWidget(ilerleme_);
    listeAlani_ = new QWidget(listeBlogu_);
    listeAlani_->setObjectName(QStringLiteral("pzm-tablo"));
    listeAlani_->setFocusPolicy(Qt::StrongFocus);
    listeAlani_->installEventFilter(this);
    auto *ad = dpxDikeyDuzen(listeAlani_);
    alan_ = new QStackedWidget(listeAlani_);
    ad->addWidget(alan_);
    auto *durumYeri = new QWidget;
    durumYeri->setLayout(new QVBoxLayout);
    alan_->addWidget(durumYeri);
    alan_->addWidget(new DpxBos(Ikon{0xf49e}, QStringLiteral("Süzgece uyan sipariş yok.")));
    tablo_ = new PzmSiparisTablosu({.onAc = [this](const QString &no) { d_->ac(no); },
                                    .onSecimDegis = [this](const QString &no) { d_->secimDegis(no); },
                                    .onTumunuSec = [this](bool h) { d_->tumunuSec(h); },
                                    .onDahaYukle =
                                        [this] {
                                            d_->dahaYukle();
                                        }});
    alan_->addWidget(tablo_);
    web_ = new PzmSiparisListesiWeb({.onAc = [this](const QString &no) { d_->ac(no); },
                                     .onSecimDegis = [this](const QString &no) { d_->secimDegis(no); },
                                     .onIslemeAl = [this](const QString &no) { toplu_->tekIslemeAl(no); },
                                     .onEtiket = [this](const QString &no) { toplu_->tekEtiket(no); },
                                     .onTumunuSec = [this](bool h) { d_->tumunuSec(h); },
                                     .onDahaYukle = [this] { d_->dahaYukle(); },
                                     .onTekrarMusteri =
                                         [this](const PzmSiparisSatiri &s) {
                                             toplu_->tekrarMusteri(s.siparisNo);
                                         }});
    alan_->addWidget(web_);
    bd->addWidget(listeAlani_, 1);
    // The list's load-more foot: the next page comes as the rows near their end, or on demand;
    // busy while it comes, with its failure.
    daha_ = new DpxDahaYukle(listeBlogu_);
    bd->addWidget(daha_);
    // Below the list, so the rows under the pointer stay where they are when it appears.
    cubukYeri_ = new QWidget(listeBlogu_);
    cubukYeri_->setLayout(new QVBoxLayout);
    cubukYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    bd->addWidget(cubukYeri_);
    altBilgi_ = pzmEtiket({}, QStringLiteral("font-size:12px;color:%1;").arg(sr(P::gri500)));
    altBilgi_->setObjectName(QStringLiteral("pzm-liste-altbilgi"));
    altBilgi_->setMinimumHeight(18);
    bd->addWidget(altBilgi_);
    d->addWidget(listeBlogu_);
    kaydirma_->setWidget(icerik);
    kaydirma_->viewport()->installEventFilter(this);
    // The wheel over a view scrolls the page first, until the list stands at the top of the
    // visible area; only then the rows (the views would otherwise keep the wheel to themselves and
    // the list stay a strip under the summary).
    tablo_->viewport()->installEventFilter(this);
    web_->viewport()->installEventFilter(this);
    kok->addWidget(liste_, 1);
    ayirici_ = new QWidget(this);
    ayirici_->setFixedWidth(1);
    ayirici_->setStyleSheet(QStringLiteral("background:%1;").arg(sr(P::gri200)));
    kok->addWidget(ayirici_);
    detay_ = new QWidget(this);
    detay_->setObjectName(QStringLiteral("pzm-detay"));
    detay_->setFocusPolicy(Qt::StrongFocus);
    detay_->installEventFilter(this);
    detay_->setLayout(new QVBoxLayout);
    kok->addWidget(detay_);

    connect(d_, &PzmSiparislerDenetleyici::degisti, this, [this] {
        suzgecleriCiz();
        ozetiCiz();
        listeyiCiz();
    });
    connect(d_, &PzmSiparislerDenetleyici::satirlarEklendi, this, [this] { listeyiCiz(); });
    connect(d_, &PzmSiparislerDenetleyici::secimDegisti, this, [this] {
        listeyiCiz();
        cubuguCiz();
    });
    connect(d_, &PzmSiparislerDenetleyici::imlecDegisti, this, [this] { listeyiCiz(); });
    connect(d_, &PzmSiparislerDenetleyici::acikDegisti, this, [this] {
        detayiCiz();
        yerlesimiCiz();
        listeyiCiz();
    });
    connect(d_, &PzmSiparislerDenetleyici::gorunumDegisti, this, [this] {
        suzgecleriCiz();
        yerlesimiCiz();
        listeyiCiz();
    });
    connect(d_, &PzmSiparislerDenetleyici::aramaMetniDegisti, this,
            [this](const QString &m) { ara_->setMetin(m); });
    connect(d_, &PzmSiparislerDenetleyici::odakIste, this, [this](PzmSiparislerDenetleyici::OdakIstegi y) {
        QPointer<PzmSiparislerSekmesi> ben(this);
        pzmSonra(this, [ben, y] {
            if (ben)
                ben->odakla(y);
        });
    });
    connect(d_, &PzmSiparislerDenetleyici::bildir, this,
            [this](const QString &m, const QString &alt, bool hata) {
                dpxBildirim(this, m, {.alt = alt, .hata = hata});
            });
    // Ctrl+P: the selection's labels, else the open order's.
    connect(d_, &PzmSiparislerDenetleyici::etiketIstendi, this, [this] { toplu_->etiket(); });
    // Last: the filter reads the parts made above.
    installEventFilter(this);
    d_->baslat();
    detayiCiz();
    yerlesimiCiz();
    suzgecleriCiz();
    ozetiCiz();
    listeyiCiz();
}

PzmSiparislerSekmesi::~PzmSiparislerSekmesi() = default;

void PzmSiparislerSekmesi::suzgecleriKur(QVBoxLayout *d) {
    // Both rows wrap, so a narrow list section never cuts a filter off.
    auto *bir = new QWidget;
    cipYeri_ = new SarmaliDuzen(6, 6, false, bir);
    cipYeri_->setContentsMargins(0, 0, 0, 0);
    d->addWidget(bir);
    auto *iki = new QWidget;
    ikinciYeri_ = new SarmaliDuzen(8, 8, false, iki);
    ikinciYeri_->setContentsMargins(0, 0, 0, 0);
    ara_ = new DpxGirdi({.metin = d_->aramaMetni(),
                         .ipucu = QStringLiteral("Sipariş no ya da müşteri (Ctrl+F)"),
                         .degisti = [this](const QString &m) {
                             const QString kirpik = d_->aramaDegisti(m);
                             if (kirpik != m) {
                                 ara_->setMetin(kirpik);
                                 ara_->alan()->setCursorPosition(int(kirpik.size()));
                             }
                         }});
    ara_->setObjectName(QStringLiteral("pzm-ara"));
    ara_->setFixedWidth(250);
    ara_->alan()->installEventFilter(this);
    ikinciYeri_->addWidget(ara_);
    d->addWidget(iki);
}

void PzmSiparislerSekmesi::suzgecleriCiz() {
    const PzmSiparisSorgusu &s = d_->sorgu();
    const QColor renk =
        kanal_.tema.primary.isValid() ? kanal_.tema.primary : QColor::fromRgba(Tema::birincil);
    // The chips are rebuilt as a whole: their selection follows the query.
    while (QLayoutItem *o = cipYeri_->takeAt(0)) {
        if (o->widget())
            o->widget()->deleteLater();
        delete o;
    }
    cipYeri_->addWidget(new PzmCip(QStringLiteral("Tümü"), std::nullopt, s.durum.isEmpty(), renk,
                                   [this] { d_->suz(d_->sorgu().kopya({.durum = QString()})); }));
    const QList<PzmSecenek> durumlar =
        kanal_.durumSecenekleri.isEmpty() ? pzmDurumSecenekleri() : kanal_.durumSecenekleri;
    for (const auto &[k, e] : durumlar) {
        const QString anahtar = k;
        cipYeri_->addWidget(new PzmCip(e, std::nullopt, s.durum == k, renk, [this, anahtar] {
            d_->suz(d_->sorgu().kopya({.durum = d_->sorgu().durum == anahtar ? QString() : anahtar}));
        }));
    }
    cipYeri_->addWidget(
        new PzmCip(QStringLiteral("Yalnız bekleyen"), std::nullopt, s.bekleyen, QColor::fromRgba(P::amber600),
                   [this] { d_->suz(d_->sorgu().kopya({.bekleyen = !d_->sorgu().bekleyen})); }));
    // The search field stays (it holds the typing); what follows it is rebuilt.
    SarmaliDuzen *yer = ikinciYeri_;
    while (yer->count() > 1)
        if (QLayoutItem *o = yer->takeAt(1)) {
            if (o->widget())
                o->widget()->deleteLater();
            delete o;
        }
    QList<DpxSecenek<QString>> tarihler;
    for (const auto &[k, e] : PzmSiparisSorgusu::tarihSecenekleri())
        if (k != u"tumu")
            tarihler << DpxSecenek<QString>{k, e};
    auto *tarih = new DpxSecici<QString>(s.tarih, tarihler, [this](const QString &t) {
        if (t == u"ozel")
            ozelTarihSor();
        else
            d_->suz(d_->sorgu().kopya({.tarih = t}));
    });
    tarih->setObjectName(QStringLiteral("pzm-tarih"));
    tarih->setFixedWidth(150);
    yer->addWidget(tarih);
    if (s.tarih == u"ozel" && s.ozelBas) {
        const QString bas = s.ozelBas->toString(QStringLiteral("dd.MM.yyyy"));
        const QString bit = (s.ozelBit ? *s.ozelBit : *s.ozelBas).toString(QStringLiteral("dd.MM.yyyy"));
        yer->addWidget(new PzmCip(bas + QStringLiteral(" – ") + bit, std::nullopt, true, renk,
                                  [this] { ozelTarihSor(); }));
    }
    QList<DpxSecenek<QString>> faturalar{{QString(), QStringLiteral("Fatura: tümü")}};
    for (const auto &[k, e] : kanal_.faturaSecenekleri)
        faturalar << DpxSecenek<QString>{k, e};
    auto *fatura = new DpxSecici<QString>(
        s.fatura, faturalar, [this](const QString &f) { d_->suz(d_->sorgu().kopya({.fatura = f})); });
    fatura->setObjectName(QStringLiteral("pzm-fatura"));
    fatura->setFixedWidth(160);
    yer->addWidget(fatura);
    auto *sirala = new DpxSecici<QString>(
        s.sirala,
        {{QStringLiteral("tarih_azalan"), QStringLiteral("En yeni önce")},
         {QStringLiteral("tarih_artan"), QStringLiteral("En eski önce")},
         {QStringLiteral("tutar_azalan"), QStringLiteral("Tutar (yüksekten)")}},
        [this](const QString &v) {
            d_->suz(d_->sorgu().kopya({.sirala = v.isEmpty() ? QStringLiteral("tarih_azalan") : v}));
        });
    sirala->setObjectName(QStringLiteral("pzm-sirala"));
    sirala->setFixedWidth(160);
    yer->addWidget(sirala);
    const bool kompakt = d_->gorunum() == u"kompakt";
    yer->addWidget(new PzmCip(
        QStringLiteral("Web görünümü"), std::nullopt, !kompakt, renk,
        [this] { d_->gorunumDegis(QStringLiteral("web")); },
        QStringLiteral("Web paneldeki gibi: kalem satırları, görsel, kâr sütunları")));
    yer->addWidget(new PzmCip(
        QStringLiteral("Kompakt"), std::nullopt, kompakt, renk,
        [this] { d_->gorunumDegis(QStringLiteral("kompakt")); },
        QStringLiteral("Sipariş başına tek satır (sütun seçicili ızgara)")));
    if (kompakt)
        yer->addWidget(new PzmSutunSecici(d_->sutunlar(), d_->karGor(),
                                          [this](const QStringList &l) { d_->sutunlarDegisti(l); }));
    yer->addWidget(toplu_->csvDugmesi());
    if (s.suzgecli()) {
        auto *temizle =
            new DpxBaglanti(QStringLiteral("Süzgeçleri temizle"), [this] { d_->suzgecleriTemizle(); });
        temizle->setObjectName(QStringLiteral("pzm-temizle"));
        yer->addWidget(temizle);
    }
}

void PzmSiparislerSekmesi::ozetiCiz() {
    const PzmSiparisSorgusu &s = d_->sorgu();
    ozet_->sorguAyarla(pzmOzetAyi(s, d_->bugun()), s.q.trimmed(), pzmOzetDurumu(s.durum));
}

void PzmSiparislerSekmesi::listeyiCiz() {
    const PzmSiparisSorgusu &s = d_->sorgu();
    QString donem;
    if (s.tarih == u"bugun" || s.tarih == u"7g" || s.tarih == u"30g") {
        for (const auto &[k, e] : PzmSiparisSorgusu::tarihSecenekleri())
            if (k == s.tarih)
                donem = e;
    } else if (s.tarih == u"bu_ay" || s.tarih == u"ozel") {
        const auto [yil, ay] = pzmAyParcalari(pzmOzetAyi(s, d_->bugun()), d_->bugun());
        donem = kAylar.value(ay - 1) + u' ' + QString::number(yil);
    }
    baslik_->setText(donem.isEmpty() ? QStringLiteral("Siparişler")
                                     : QStringLiteral("Siparişler — ") + donem);
    toplam_->setText(QString::number(d_->toplam()));
    bant_->setVisible(!d_->kirpilanKanallar().isEmpty());
    const bool satirVar = !d_->satirlar().isEmpty();
    ilerleme_->setStyleSheet(d_->yukleniyor() && satirVar
                                 ? QStringLiteral("background:%1;").arg(sr(Tema::birincil))
                                 : QStringLiteral("background:transparent;"));
    const bool kompakt = d_->gorunum() == u"kompakt";
    if (!satirVar) {
        if (durum_) {
            durum_->deleteLater();
            durum_ = nullptr;
        }
        if (d_->hata() && !d_->yukleniyor()) {
            durum_ = pzmDurumKarti(
                d_->hata(), [this] { d_->yukle(false); }, kanal_.webYolu(QStringLiteral("siparisler")));
        } else if (d_->yukleniyor()) {
            durum_ = pzmDurumKarti(nullptr);
        }
        if (durum_) {
            alan_->widget(0)->layout()->addWidget(durum_);
            alan_->setCurrentIndex(0);
        } else {
            alan_->setCurrentIndex(1);
        }
    } else if (kompakt) {
        tablo_->ayarla({.siparisler = d_->satirlar(),
                        .secilenSutunlar = d_->sutunlar(),
                        .karGor = d_->karGor(),
                        .secili = QSet<QString>(d_->secim().begin(), d_->secim().end()),
                        .yumusak = kanal_.tema.soft,
                        .acikSiparis = d_->acik(),
                        .imlec = d_->imlec(),
                        .dahaYukleniyor = d_->dahaYukleniyor(),
                        .simdi = d_->simdi()});
        alan_->setCurrentWidget(tablo_);
    } else {
        web_->ayarla({.siparisler = d_->satirlar(),
                      .karGor = d_->karGor(),
                      .secili = QSet<QString>(d_->secim().begin(), d_->secim().end()),
                      .yumusak = kanal_.tema.soft,
                      .acikSiparis = d_->acik(),
                      .imlec = d_->imlec(),
                      .dahaYukleniyor = d_->dahaYukleniyor()});
        alan_->setCurrentWidget(web_);
    }
    daha_->ayarla(satirVar ? dahaGorunumu(*d_, [](std::exception_ptr h) { return pzmHataMetni(h); })
                           : std::nullopt);
    if (!satirVar)
        altBilgi_->clear();
    else
        altBilgi_->setText(
            QStringLiteral("%1 / %2 sipariş yüklendi").arg(d_->satirlar().size()).arg(d_->toplam()) +
            (d_->dahaVar() ? QStringLiteral(" · aşağı kaydırın") : QString()));
}

void PzmSiparislerSekmesi::detayiCiz() {
    const QString no = d_->acik().value_or(QString());
    if (no == detayNo_ && (detayKarti_ || no.isEmpty()))
        return;
    detayNo_ = no;
    // The slot is emptied whole (the card and the stretch under it), so a new card starts at the top.
    while (QLayoutItem *o = detay_->layout()->takeAt(0)) {
        if (o->widget())
            o->widget()->deleteLater();
        delete o;
    }
    detayKarti_ = nullptr;
    if (no.isEmpty())
        return;
    auto *panel = new PzmSiparisDetayPaneli(oturum_, kanal_, no, d_->iz(), [this] { d_->kapat(); });
    detayKarti_ = panel;
    // The invoice card's actions start the invoice flow over the state the panel shows; without one
    // yet the flow reads it first. Forwarding is the flow's forwarding mode only.
    connect(panel, &PzmSiparisDetayPaneli::faturaIstendi, this,
            [this, p = QPointer<PzmSiparisDetayPaneli>(panel)](const QString &kanal, const QString &siparis,
                                                               bool iletim) {
                const std::optional<PzmDetayPaketi> &paket = p ? p->durum().deger : std::nullopt;
                if (!paket) {
                    pzmSiparisFaturasi(this, oturum_, kanal, siparis);
                    return;
                }
                PzmFatura durum = paket->detay.fatura;
                if (iletim) {
                    durum.canIssue = false;
                    durum.canUpload = true;
                }
                pzmFaturaAkisi(this, oturum_, durum, kanal, siparis);
            });
    static_cast<QVBoxLayout *>(detay_->layout())->addWidget(detayKarti_);
}

void PzmSiparislerSekmesi::yerlesimiCiz() {
    const bool acik = d_->acik().has_value();
    const bool dar = d_->dar();
    liste_->setVisible(!acik || !dar);
    ayirici_->setVisible(acik && !dar);
    detay_->setVisible(acik);
    if (acik && !dar)
        detay_->setFixedWidth(kDetay);
    else
        detay_->setMaximumWidth(QWIDGETSIZE_MAX), detay_->setMinimumWidth(0);
}

void PzmSiparislerSekmesi::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    d_->genislikAyarla(width());
}

void PzmSiparislerSekmesi::ozelTarihSor() {
    auto *pencere = new QDialog(this);
    pencere->setAttribute(Qt::WA_DeleteOnClose);
    pencere->setWindowTitle(QStringLiteral("Tarih aralığı"));
    auto *f = new QFormLayout(pencere);
    const QDate bugun = d_->bugun();
    const QDate enAz(bugun.year() - 3, 1, 1);
    const PzmSiparisSorgusu &s = d_->sorgu();
    auto *bas = new QDateEdit(s.ozelBas && s.ozelBit ? *s.ozelBas : bugun.addDays(-6), pencere);
    auto *bit = new QDateEdit(s.ozelBas && s.ozelBit ? *s.ozelBit : bugun, pencere);
    for (QDateEdit *e : {bas, bit}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        e->setDateRange(enAz, bugun);
    }
    f->addRow(QStringLiteral("Başlangıç"), bas);
    f->addRow(QStringLiteral("Bitiş"), bit);
    auto *kutu = new QDialogButtonBox(pencere);
    kutu->addButton(QStringLiteral("Vazgeç"), QDialogButtonBox::RejectRole);
    kutu->addButton(QStringLiteral("Seç"), QDialogButtonBox::AcceptRole);
    f->addRow(kutu);
    connect(kutu, &QDialogButtonBox::rejected, pencere, &QDialog::reject);
    connect(kutu, &QDialogButtonBox::accepted, pencere, &QDialog::accept);
    QPointer<PzmSiparislerSekmesi> ben(this);
    connect(pencere, &QDialog::accepted, this, [ben, bas, bit] {
        if (!ben)
            return;
        const QDate a = std::min(bas->date(), bit->date()), b = std::max(bas->date(), bit->date());
        ben->d_->ozelTarih(a, b);
    });
    // A cancelled choice leaves the selector on what the query says.
    connect(pencere, &QDialog::rejected, this, [ben] {
        if (ben)
            ben->suzgecleriCiz();
    });
    pencere->open();
}

void PzmSiparislerSekmesi::cubuguCiz() {
    while (QLayoutItem *o = cubukYeri_->layout()->takeAt(0)) {
        if (o->widget())
            o->widget()->deleteLater();
        delete o;
    }
    if (QWidget *c = toplu_->topluCubuk())
        cubukYeri_->layout()->addWidget(c);
}

void PzmSiparislerSekmesi::odakla(PzmSiparislerDenetleyici::OdakIstegi yer) {
    switch (yer) {
    case PzmSiparislerDenetleyici::OdakIstegi::ara:
        ara_->alan()->setFocus(Qt::ShortcutFocusReason);
        ara_->alan()->selectAll();
        break;
    case PzmSiparislerDenetleyici::OdakIstegi::liste:
        // On a narrow tab the open order stands in the list's place: the keys (Esc) go to it.
        if (liste_->isVisible())
            listeAlani_->setFocus(Qt::OtherFocusReason);
        else if (detay_->isVisible())
            detay_->setFocus(Qt::OtherFocusReason);
        break;
    case PzmSiparislerDenetleyici::OdakIstegi::detay:
        if (detay_->isVisible())
            detay_->setFocus(Qt::OtherFocusReason);
        break;
    }
}

PzmSiparislerDenetleyici::Odak PzmSiparislerSekmesi::odakYeri() const {
    using O = PzmSiparislerDenetleyici::Odak;
    const QWidget *odak = QApplication::focusWidget();
    if (odak == this)
        return O::kok;
    if (icinde(odak, listeAlani_))
        return O::liste;
    if (icinde(odak, detay_))
        return O::detay;
    if (qobject_cast<const QLineEdit *>(odak))
        return O::metin;
    return O::diger;
}

bool PzmSiparislerSekmesi::tus(QKeyEvent *olay) {
    return d_->tus(olay->key(), olay->modifiers(), odakYeri(), olay->isAutoRepeat());
}

bool PzmSiparislerSekmesi::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == kaydirma_->viewport() && olay->type() == QEvent::Resize)
        listeBlogu_->setFixedHeight(std::max(320, kaydirma_->viewport()->height() - 8));
    if (olay->type() == QEvent::Wheel && (nesne == tablo_->viewport() || nesne == web_->viewport())) {
        const auto *teker = static_cast<QWheelEvent *>(olay);
        const QPoint aci = teker->angleDelta().isNull() ? teker->pixelDelta() : teker->angleDelta();
        QScrollBar *sayfa = kaydirma_->verticalScrollBar();
        if (aci.y() < 0 && std::abs(aci.y()) >= std::abs(aci.x()) && sayfa->value() < sayfa->maximum()) {
            QApplication::sendEvent(sayfa, olay);
            return true;
        }
    }
    if (olay->type() == QEvent::KeyPress &&
        (nesne == listeAlani_ || nesne == detay_ || nesne == ara_->alan())) {
        if (tus(static_cast<QKeyEvent *>(olay)))
            return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

void PzmSiparislerSekmesi::keyPressEvent(QKeyEvent *olay) {
    if (!tus(olay))
        QWidget::keyPressEvent(olay);
}

} // namespace tarvix
