#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/ssy_ekrani.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/et_sayfa.h"
#include "app/ekranlar/eticaret/et_sekmeler.h"
#include "app/ekranlar/eticaret/site_siparis_parcalar.h"
#include "app/ekranlar/eticaret/ssy_denetleyici.h"
#include "app/ekranlar/eticaret/ssy_alarm_satirlari.h"
#include "app/ekranlar/eticaret/ssy_parcalar.h"
#include "app/ekranlar/eticaret/ssy_gonder_penceresi.h"
#include "app/ekranlar/eticaret/ssy_pencereleri.h"
#include "app/ekranlar/eticaret/ssy_yazma.h"
#include "app/ekranlar/ortak/bant_yeri.h"
#include "app/ekranlar/ortak/modul_basligi_ayari.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

QString s(const char *m) {
    return QString::fromUtf8(m);
}

QString tireYoksa(const QString &m) {
    return m.isEmpty() ? QStringLiteral("-") : m;
}

DpxParca baglanti(const QString &metin, QRgb renk, std::function<void()> eylem) {
    DpxParca p = DpxParca::baglanti(metin, std::move(eylem));
    auto &b = std::get<DpxParca::Baglanti>(p.icerik);
    b.stil.renk = QColor::fromRgba(renk);
    b.stil.agirlik = QFont::Bold;
    b.stil.boyut = 11.5;
    return p;
}

DpxYaziStili gri(qreal boyut = 11.5) {
    return {.boyut = boyut, .renk = QColor::fromRgba(gri500)};
}

QCoro::Task<SsyKayit> esleKaydi(QPointer<SsyDenetleyici> d, SsyKatalogUrunu a, qint64 id,
                                SsyIstemci::EsleSecenekleri sc) {
    if (!d)
        co_return SsyKayit{.hata = EtHata::kTamamlanamadi};
    co_return co_await d->esleKaydet(std::move(a), id, std::move(sc));
}

// The cell's state as a coloured mark and a pill (the table paints its cells, so the box colour is
// the mark's).
DpxParca durumIsareti(const QString &tur) {
    QRgb dolgu = yesil50, kenar = yesil200;
    if (tur == u"review" || tur == u"sent") {
        dolgu = amber50;
        kenar = amber200;
    } else if (tur == u"stokyok") {
        dolgu = kirmizi50;
        kenar = kirmizi200;
    }
    return DpxParca::ozel(QSizeF(10, 10), [dolgu, kenar](QPainter &p, const QRectF &r) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(kenar), 1.5));
        p.setBrush(QColor::fromRgba(dolgu));
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 3, 3);
    });
}

DpxPill::Veri tonPili(const SsyHucreDurumu &h) {
    QRgb arka = indigo100, yazi = indigo800;
    if (h.ton == u"ok") {
        arka = yesil100;
        yazi = yesil800;
    } else if (h.ton == u"warn" || h.ton == u"sent") {
        arka = amber100;
        yazi = amber800;
    } else if (h.ton == u"danger") {
        arka = kirmizi100;
        yazi = kirmizi800;
    }
    return {h.etiket, QColor::fromRgba(arka), QColor::fromRgba(yazi)};
}

// The kit's dialogs and the match window over the screen's controller.
SsyDiyaloglar pencereli(SsyEkrani *ekran, Kapsayici &oturum) {
    SsyDiyaloglar d = SsyDiyaloglar::kitten(ekran);
    QPointer<SsyEkrani> e = ekran;
    d.esle = [e](SsyDurum durum, SsyDepoUrunu urun, SsyPazaryeri p) {
        QPointer<SsyDenetleyici> den = e ? e->denetleyici() : nullptr;
        SsyEslePenceresi::Kaydedici kaydet = [den](SsyKatalogUrunu a, qint64 id,
                                                   SsyIstemci::EsleSecenekleri sc) {
            return esleKaydi(den, std::move(a), id, std::move(sc));
        };
        return SsyEslePenceresi::ac(e, std::move(durum), std::move(urun), std::move(p), std::move(kaydet));
    };
    Kapsayici *o = &oturum;
    d.gonder = [e, o](SsyDepoUrunu urun, SsyPazaryeri p, QString platform) {
        return SsyGonderPenceresi::ac(e, *o, std::move(urun), std::move(p), std::move(platform));
    };
    return d;
}

// A step that takes its items one a turn: the next one done; true while some are left.
template <typename T, typename F> bool siradakine(qsizetype &sira, const QList<T> &liste, F yap) {
    if (sira < liste.size())
        yap(liste[sira++]);
    return sira < liste.size();
}

void baslat(QCoro::Task<> t) {
    // The flow runs on; its end redraws through the controller's signal.
    (void)t;
}

} // namespace

// Everything a page of the matrix is built from: the columns, the rights, and per row the product
// (its picture is read when painting) and per column the cell's first mapping with its listed
// product, state and whether a write on it runs.
struct SsyEkrani::MatrisGirdisi {
    struct Hucre {
        std::optional<SsyEsleme> esleme{};
        std::optional<SsyKatalogUrunu> katalog{};
        SsyHucreDurumu durum{};
        bool mesgul = false;
        bool operator==(const Hucre &) const = default;
    };
    struct Satir {
        SsyDepoUrunu urun;
        QList<Hucre> hucreler{};
        bool operator==(const Satir &) const = default;
    };
    QList<SsyPazaryeri> sutunlar;
    bool duzenler = false;
    bool gonderim = false;
    QList<Satir> satirlar{};
    bool operator==(const MatrisGirdisi &) const = default;
};

struct SsyEkrani::KucukResimler {
    // An address asked for and not come yet holds a null picture.
    QHash<QString, QImage> resimler;
    QSet<QString> bozuk;
};

SsyEkrani::SsyEkrani(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), d_(new SsyDenetleyici(oturum, pencereli(this, oturum), this)),
      resimler_(std::make_shared<KucukResimler>()) {
    setObjectName(QStringLiteral("ssyEkrani"));
    auto *dizi = dpxDikeyDuzen(this, 12, {18, 18, 18, 0});

    oneriDugmesi_ =
        new DpxDugme({.etiket = s("Barkod/SKU önerilerini uygula"), .simge = Ikon{0xf0d0}, .eylem = [this] {
                          baslat(d_->onerileriUygula());
                      }});
    oneriDugmesi_->setObjectName(QStringLiteral("ssyOneriler"));
    senkronDugmesi_ = new DpxDugme(
        {.etiket = s("Stokları Senkronize Et"), .simge = Ikon{0xf021}, .birincil = true, .eylem = [this] {
             baslat(d_->stokSenkron());
         }});
    senkronDugmesi_->setObjectName(QStringLiteral("ssySenkron"));
    yenileDugmesi_ = new DpxDugme({.etiket = s("Yenile"), .simge = Ikon{0xf2f1}, .eylem = [this] {
                                       d_->yenile();
                                   }});
    yenileDugmesi_->setObjectName(QStringLiteral("ssyYenile"));
    baslik_ = new DpxModulBaslik(modulBaslikAyari(
        oturum, Ikon{0xf0ec}, s("E-Ticaret SSY"),
        s("Stok Senkronizasyon Yönetimi — depo ürünlerini pazaryeri ürünleriyle eşleyin, stokları "
          "senkronlayın."),
        etSekmeleri(), QStringLiteral("ssy"), {oneriDugmesi_, senkronDugmesi_, yenileDugmesi_}));
    dizi->addWidget(baslik_);

    // The open write's band in a slot of its own between the header and the page: appearing, it
    // takes its room from the top of the view and the matrix stays under the pointer.
    belirsizYeri_ = new QWidget;
    belirsizYeri_->setObjectName(QStringLiteral("ssyBelirsizYeri"));
    dpxDikeyDuzen(belirsizYeri_, 0);
    belirsizYeri_->hide();
    dizi->addWidget(belirsizYeri_);

    const EtSayfa sayfa = etSayfa(QStringLiteral("ssyGovde"));
    QVBoxLayout *sd = sayfa.duzen;
    govde_ = sayfa.kaydirma;
    sayfaDuzeni_ = sd;
    bekleme_ = sayfa.bekleme;
    hataKarti_ = sayfa.hataKarti;
    ust_ = new QWidget;
    new QVBoxLayout(ust_);
    ust_->layout()->setContentsMargins(0, 0, 0, 0);
    ust_->layout()->setSpacing(12);
    sd->addWidget(ust_);

    // The matrix card: heading, filters, the table, its empty line and pages.
    auto *govde = new QWidget;
    auto *md = dpxDikeyDuzen(govde, 10, {16, 4, 16, 12});
    auto *filtre = new QHBoxLayout;
    filtre->setSpacing(8);
    arama_ = new DpxGirdi({.ipucu = s("Ürün adı, barkod, SKU..."),
                           .onEk = ssEtiket(QString(QChar(0x2315)), 14, QFont::Normal, gri500),
                           .degisti = [this](const QString &m) {
                               d_->aramaKoy(m);
                           }});
    arama_->setObjectName(QStringLiteral("ssyArama"));
    filtre->addWidget(arama_, 1);
    pazaryeriSecici_ = new DpxSecici<qint64>(0, {{0, s("Tüm pazaryerleri sütunları")}},
                                             [this](const qint64 &id) { d_->pazaryeriKoy(id); });
    pazaryeriSecici_->setObjectName(QStringLiteral("ssyPazaryeri"));
    // The pickers as wide as their longest choice ("Tüm pazaryerleri sütunları" whole in a 1100 px
    // window); the search takes what is left.
    pazaryeriSecici_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    filtre->addWidget(pazaryeriSecici_);
    eslemeSecici_ = new DpxSecici<QString>(QStringLiteral("tum"),
                                           {{QStringLiteral("tum"), s("Tümü")},
                                            {QStringLiteral("var"), s("Eşleşmesi olan")},
                                            {QStringLiteral("yok"), s("Eşleşmesi olmayan")}},
                                           [this](const QString &f) { d_->eslemeFiltresiKoy(f); });
    eslemeSecici_->setObjectName(QStringLiteral("ssyEslemeFiltresi"));
    eslemeSecici_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    filtre->addWidget(eslemeSecici_);
    md->addLayout(filtre);
    matris_ = new DpxTablo({}, 300);
    matris_->setObjectName(QStringLiteral("ssyMatris"));
    md->addWidget(matris_);
    // The room under a page shorter than the tallest one of its listing shown so far (the table
    // is as tall as its rows).
    matrisDolgusu_ = new QWidget;
    matrisDolgusu_->setObjectName(QStringLiteral("ssyMatrisDolgusu"));
    matrisDolgusu_->setFixedHeight(0);
    md->addWidget(matrisDolgusu_);
    matris_->installEventFilter(this);
    bosMatris_ = new DpxBos(Ikon{0xf1b3}, s("Filtre kriterlerine uygun stok ürünü bulunamadı."));
    md->addWidget(bosMatris_);
    sayfalama_ = new DpxSayfalama({});
    sayfalama_->setObjectName(QStringLiteral("ssySayfalama"));
    md->addWidget(sayfalama_);
    auto *mb = new DpxKartBasligi(Ikon{0xf00a}, QColor::fromRgba(mavi600), s("Eşleme matrisi"), s(" "));
    matrisAltBaslik_ = mb;
    matrisKarti_ = new DpxKart(mb, govde);
    matrisKarti_->setObjectName(QStringLiteral("ssyMatrisKarti"));
    sd->addWidget(matrisKarti_);
    sd->addStretch(1);
    dizi->addWidget(sayfa.kaydirma, 1);
    bantYerindeTut(belirsizYeri_, sayfa.kaydirma);

    resimZamanlayici_ = new QTimer(this);
    resimZamanlayici_->setSingleShot(true);
    resimZamanlayici_->setInterval(0);
    connect(resimZamanlayici_, &QTimer::timeout, this, &SsyEkrani::resimleriIste);
    gosterimZamanlayici_ = new QTimer(this);
    gosterimZamanlayici_->setSingleShot(true);
    gosterimZamanlayici_->setInterval(0);
    connect(gosterimZamanlayici_, &QTimer::timeout, this, &SsyEkrani::gosterimAdiminiAt);
    ust_->hide();
    matrisKarti_->hide();
    connect(d_, &SsyDenetleyici::degisti, this, &SsyEkrani::ciz);
    ciz();
}

SsyEkrani::~SsyEkrani() = default;

void SsyEkrani::ciz() {
    const bool duzenler = d_->duzenleyebilir();
    const bool durumVar = d_->durum().has_value();
    const QString yetkisiz = duzenler ? QString() : kEtYetkiYokMetni;
    oneriDugmesi_->setEtiket(d_->uyguluyor() ? s("Öneriler kaydediliyor...")
                                             : s("Barkod/SKU önerilerini uygula"));
    oneriDugmesi_->setEnabled(duzenler && durumVar && !d_->uyguluyor() && !d_->senkronluyor());
    oneriDugmesi_->setToolTip(yetkisiz);
    senkronDugmesi_->setEtiket(d_->senkronluyor() ? s("Senkronize ediliyor...")
                                                  : s("Stokları Senkronize Et"));
    senkronDugmesi_->setEnabled(duzenler && durumVar && !d_->senkronluyor() && !d_->uyguluyor());
    senkronDugmesi_->setToolTip(yetkisiz);
    yenileDugmesi_->setEnabled(!d_->yukleniyor());

    if (!durumVar)
        bekleme_->setVisible(d_->yukleniyor());
    // No state yet and the read failed: the error card with a retry.
    const bool hataKarti = !durumVar && !d_->yukleniyor() && d_->sonHata();
    if (hataKarti != hataGorundu_ || hataKarti) {
        etHataKartiKoy(hataKarti_, hataKarti ? d_->sonHata() : nullptr, QStringLiteral("ssyTekrarDene"),
                       [this] { d_->yenile(); });
        hataGorundu_ = hataKarti;
    }
    hataKarti_->setVisible(hataKarti);
    if (!durumVar) {
        ust_->hide();
        matrisKarti_->hide();
        return;
    }
    ustuKur();
    duzenlerdi_ = duzenler;
    matrisiKur();
    // The first state is built with the page hidden and shown a few steps later, where it is laid
    // out once with all its pieces. Shown at once, each piece added to the visible page was shown
    // and laid out on its own, and the page was painted before its final layout: one long stall.
    if (ust_->isHidden() && gosterimAdimi_ < 0) {
        gosterimAdimi_ = 0;
        gosterimZamanlayici_->start();
    }
}

void SsyEkrani::gosterimAdiminiAt() {
    if (!d_->durum()) {
        gosterimAdimi_ = -1;
        sayfaDuzeni_->setEnabled(true);
        govde_->setUpdatesEnabled(true);
        return;
    }
    // Each step on a timer of its own, so the event loop goes idle between them (a queued call
    // runs in the same pass as the layout and paint that the one before posted): the pieces'
    // polish, the alert lines' shaping a box a step, the upper part shown without the alert
    // boxes, those a box a step (their lines broken at their width), the matrix shown, the page's
    // layout, its paint, and then the pictures.
    switch (gosterimAdimi_++) {
    case 0:
        ust_->ensurePolished();
        matrisKarti_->ensurePolished();
        kutuSirasi_ = 0;
        break;
    case 1:
        // The texts shaped at any width: the final widths then only break them into lines.
        if (siradakine(kutuSirasi_, ust_->findChildren<SsyAlarmSatirlari *>(),
                       [](SsyAlarmSatirlari *a) { a->sizeHint(); }))
            gosterimAdimi_ = 1;
        break;
    case 2:
        // From here until the paint the page is neither painted (no frame shows a part of it; the
        // spinner's last frame stays) nor laid out as a whole: each part shown laid the whole
        // page out again.
        govde_->setUpdatesEnabled(false);
        sayfaDuzeni_->setEnabled(false);
        bekleme_->hide();
        for (QWidget *kutu : alarmKutusuListesi())
            kutu->hide();
        kutuSirasi_ = 0;
        sayfaParcasiniGoster(ust_);
        break;
    case 3:
        if (siradakine(kutuSirasi_, alarmKutusuListesi(), [](QWidget *k) { k->show(); }))
            gosterimAdimi_ = 3;
        break;
    case 4:
        sayfaParcasiniGoster(matrisKarti_);
        break;
    case 5:
        sayfaDuzeni_->setEnabled(true);
        sayfaDuzeni_->activate();
        break;
    case 6:
        govde_->setUpdatesEnabled(true);
        break;
    default:
        // The pictures of the first page are asked for once it is painted, on a turn of their
        // own: the picture client's first request is the dearest.
        gosterimAdimi_ = -1;
        if (!istenecekResimler_.isEmpty())
            resimZamanlayici_->start();
        return;
    }
    gosterimZamanlayici_->start();
}

QList<QWidget *> SsyEkrani::alarmKutusuListesi() const {
    return alarmKutulari_ ? alarmKutulari_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)
                          : QList<QWidget *>();
}

void SsyEkrani::sayfaParcasiniGoster(QWidget *parca) {
    // Laid out at the page's width as it is shown, not at a hidden widget's default width and
    // then again at the page's.
    parca->resize(sayfaDuzeni_->contentsRect().width(), parca->height());
    parca->show();
}

void SsyEkrani::ustuKur() {
    const SsyDurum &durum = *d_->durum();
    const void *kimlik = durum.kimlik();
    const void *rapor = d_->rapor() ? static_cast<const void *>(&*d_->rapor()) : nullptr;
    const bool hataBandi = !d_->yukleniyor() && d_->sonHata();
    belirsizBandiniKur();
    const int acik = int(d_->acikYazmalar().size());
    if (kimlik == ustKimligi_ && rapor == raporKimligi_ && acik == acikYazmaSayisi_ &&
        hataBandi == hataGorundu_)
        return;
    ustKimligi_ = kimlik;
    raporKimligi_ = rapor;
    acikYazmaSayisi_ = acik;
    hataGorundu_ = hataBandi;
    auto *l = static_cast<QVBoxLayout *>(ust_->layout());
    // The alert boxes (up to a hundred wrapped lines) and the summary with its warnings stay in
    // their place in the layout when what they show is the same: laid out again, or only taken
    // out and put back, they are measured anew, most of a reload's stall.
    const bool ayniAlarmlar = alarmKutulari_ && gosterilenAlarmlar_ == durum.alarmlar();
    const bool ayniOzet = ozetKutulari_ && uyarilar_ && gosterilenOzet_ == durum.ozet();
    for (int i = l->count() - 1; i >= 0; --i) {
        QWidget *w = l->itemAt(i)->widget();
        if ((ayniAlarmlar && w == alarmKutulari_) || (ayniOzet && (w == ozetKutulari_ || w == uyarilar_)))
            continue;
        QLayoutItem *o = l->takeAt(i);
        delete o->widget();
        delete o;
    }
    int sira = 0;
    if (hataBandi)
        l->insertWidget(
            sira++, ssyBant(s("Güncel durum alınamadı: ") + etHataMetni(d_->sonHata()), DpxRenk::kirmizi));
    if (!ayniAlarmlar) {
        alarmKutulari_ = ssyAlarmlar(durum.alarmlar());
        gosterilenAlarmlar_ = durum.alarmlar();
        if (alarmKutulari_)
            l->insertWidget(sira, alarmKutulari_);
    }
    if (alarmKutulari_)
        ++sira;
    if (!ayniOzet) {
        auto *ozet = new SsyOzetKutulari;
        ozet->ayarla(durum.ozet());
        ozetKutulari_ = ozet;
        uyarilar_ = ssyUyarilar(durum.ozet());
        gosterilenOzet_ = durum.ozet();
        l->insertWidget(sira, ozetKutulari_);
        l->insertWidget(sira + 1, uyarilar_);
    }
    if (d_->rapor())
        l->addWidget(ssyRaporKarti(*d_->rapor(), d_->raporZamani(), durum));
}

void SsyEkrani::belirsizBandiniKur() {
    // A write whose answer was lost: the band reads it back, confirms it or sends it again.
    const auto acikl = d_->acikYazmalar();
    const void *akis = acikl.isEmpty() ? nullptr : acikl.first();
    if (akis == bantAkisi_)
        return;
    bantAkisi_ = akis;
    QLayout *l = belirsizYeri_->layout();
    while (QLayoutItem *o = l->takeAt(0)) {
        // The band's own button may be what settled it: it goes once that click is over.
        if (QWidget *w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    if (!acikl.isEmpty())
        l->addWidget(new SsBelirsizBandi(acikl.first(), [d = QPointer<SsyDenetleyici>(d_)] {
            if (d)
                d->yenile();
        }));
    belirsizYeri_->setVisible(!acikl.isEmpty());
}

std::optional<QString> SsyEkrani::kucukResimIste(const SsyDepoUrunu &u, const QString &panelTabani) {
    std::optional<QString> adres = u.gorselUrl(panelTabani);
    if (!adres || resimler_->resimler.contains(*adres))
        return adres;
    // Asked once per address while the screen lives; until asked and answered it shows as
    // loading.
    resimler_->resimler.insert(*adres, QImage());
    istenecekResimler_.append(*adres);
    // A page built hidden, or being shown, asks for them once painted (gosterimAdiminiAt).
    if (!ust_->isHidden() && gosterimAdimi_ < 0)
        resimZamanlayici_->start();
    return adres;
}

void SsyEkrani::resimleriIste() {
    QElapsedTimer saat;
    saat.start();
    while (!istenecekResimler_.isEmpty() && saat.nsecsElapsed() < 4'000'000) {
        const QString a = istenecekResimler_.takeFirst();
        // Decoded at the size shown. The answer may come at once (a picture kept by the client) or
        // later: either way the cells read it when they paint, so the page is only repainted,
        // never built again.
        tokensizIstemciProvider(oturum_).gorselGetir(QUrl(a), this, [this, a](const QImage &img) {
            if (img.isNull()) {
                resimler_->bozuk.insert(a);
            } else {
                const qreal dpr = devicePixelRatioF();
                QImage k =
                    img.scaled(QSize(40, 40) * dpr, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
                const QSize boy(int(40 * dpr), int(40 * dpr));
                k = k.copy((k.width() - boy.width()) / 2, (k.height() - boy.height()) / 2, boy.width(),
                           boy.height());
                k.setDevicePixelRatio(dpr);
                resimler_->resimler.insert(a, k);
            }
            // Repaints are merged by Qt: a batch that comes in one turn paints once.
            matris_->viewport()->update();
        });
    }
    if (!istenecekResimler_.isEmpty())
        resimZamanlayici_->start();
}

void SsyEkrani::matrisiKur() {
    const SsyDurum durum = *d_->durum();
    const bool duzenler = d_->duzenleyebilir();
    const QList<SsyPazaryeri> sutunlar = d_->gorunenSutunlar();

    // The marketplace choice follows the columns; a choice that went falls back to all.
    QList<DpxSecenek<qint64>> secenekler{{0, s("Tüm pazaryerleri sütunları")}};
    for (const SsyPazaryeri &p : durum.sutunlar())
        secenekler.append({p.id, p.ad});
    if (secenekler.size() != pazaryeriSecici_->ogeler().size())
        pazaryeriSecici_->setOgeler(secenekler);
    pazaryeriSecici_->setDeger(d_->seciliPazaryeri());

    // The count and the page only: a state handed over makes no list of its tens of thousands of
    // rows on this thread.
    const qsizetype toplam = d_->filtreliSayisi();
    // The heading's second label is its subtitle.
    if (QLabel *alt = matrisAltBaslik_->findChildren<QLabel *>().value(1))
        alt->setText(QString::number(toplam) + s(" ürün · ") + QString::number(sutunlar.size()) +
                     s(" pazaryeri"));

    QList<DpxSutun> tablo{DpxSutun::sabit(s("Stok Ürünü"), 280)};
    for (const SsyPazaryeri &p : sutunlar)
        tablo.append(DpxSutun::sabit(p.ad, 220));
    if (tablo.size() != matris_->sutunlar().size() ||
        matris_->sutunlar().value(1).baslik != tablo.value(1).baslik)
        matris_->sutunlariAyarla(tablo);
    // Setting it lays the table out and repaints all of it: a reload that keeps the columns
    // leaves it, else every reload repainted the whole matrix twice.
    if (const qreal enAz = 300 + 230 * sutunlar.size(); matris_->enAzGenislik() != enAz)
        matris_->enAzGenislikAyarla(enAz);

    const int sayfa = d_->sayfa();
    const QList<const SsyDepoUrunu *> satirlar = d_->sayfaSatirlari();
    const int sayfaSayisi = d_->sayfaSayisi();
    sayfalama_->setVisible(sayfaSayisi > 1);
    QPointer<SsyDenetleyici> d = d_;
    if (sayfaSayisi > 1)
        sayfalama_->ayarla(
            DpxSayfalama::Ayar::hesapla(sayfa + 1, toplam, SsyDenetleyici::kSayfaBoyu, [d](int n) {
                if (d)
                    d->sayfaKoy(n - 1);
            }));
    // The pages of one listing keep the table as tall as the tallest of them shown so far: the
    // short last page leaves the pager where the click that led there was.
    const QString liste =
        QStringList{d_->arama(), QString::number(d_->seciliPazaryeri()), d_->eslemeFiltresi(),
                    QString::number(toplam), QString::number(sutunlar.size())}
            .join(QChar(0x1f));
    if (liste != matrisListesi_) {
        matrisListesi_ = liste;
        matrisEnAzYuksekligi_ = 0;
    } else if (matris_->isVisible()) {
        matrisEnAzYuksekligi_ = std::max(matrisEnAzYuksekligi_, matris_->height());
    }
    matris_->setVisible(!satirlar.isEmpty());
    bosMatris_->setVisible(satirlar.isEmpty());

    auto girdi = std::make_unique<MatrisGirdisi>(
        MatrisGirdisi{.sutunlar = sutunlar, .duzenler = duzenler, .gonderim = d_->gonderimVar()});
    girdi->satirlar.reserve(satirlar.size());
    for (const SsyDepoUrunu *u : satirlar) {
        MatrisGirdisi::Satir satir{.urun = *u};
        for (const SsyPazaryeri &p : sutunlar) {
            MatrisGirdisi::Hucre h{.mesgul = d_->hucreMesgul(u->id, p.id)};
            if (const QList<SsyEsleme> liste = durum.hucre(u->id, p.id); !liste.isEmpty()) {
                h.esleme = liste.front();
                h.katalog = durum.katalogUrunu(*h.esleme);
                h.durum = durum.hucreDurumu(*h.esleme, h.katalog ? &*h.katalog : nullptr, u->stok);
            }
            satir.hucreler.append(std::move(h));
        }
        girdi->satirlar.append(std::move(satir));
    }
    if (matrisGirdisi_ && *matrisGirdisi_ == *girdi) {
        dolguyuAyarla();
        return;
    }
    matrisGirdisi_ = std::move(girdi);

    // Pictures of the page drawn before that were not asked for yet are not asked for now.
    for (const QString &a : std::as_const(istenecekResimler_))
        resimler_->resimler.remove(a);
    istenecekResimler_.clear();
    const QString panelTabani = webPanelAdresi().toString();
    QList<DpxSatir> hucreler;
    for (const MatrisGirdisi::Satir &girdiSatiri : matrisGirdisi_->satirlar) {
        const SsyDepoUrunu &urun = girdiSatiri.urun;
        DpxSatir satir;
        // Row head: the picture, the name (the web panel's card), codes, stock and price, shelf.
        const QString adres = kucukResimIste(urun, panelTabani).value_or(QString());
        const bool resimVar = !urun.gorsel.isEmpty();
        DpxParca kucuk =
            DpxParca::ozel(QSizeF(40, 40), [depo = resimler_, adres, resimVar](QPainter &p, const QRectF &r) {
                p.setRenderHint(QPainter::Antialiasing);
                QPainterPath yol;
                yol.addRoundedRect(r, 6, 6);
                p.fillPath(yol, QColor::fromRgba(gri100));
                const QImage resim = adres.isEmpty() ? QImage() : depo->resimler.value(adres);
                const bool bozuk = !adres.isEmpty() && depo->bozuk.contains(adres);
                if (!resim.isNull()) {
                    p.save();
                    p.setClipPath(yol);
                    p.drawImage(r, resim);
                    p.restore();
                } else {
                    p.setPen(QColor::fromRgba(gri400));
                    // Loading, a picture that could not be had, or none at all.
                    p.drawText(r, Qt::AlignCenter,
                               !resimVar ? QString(QChar(0x25A7))
                               : bozuk   ? QString(QChar(0x2300))
                                         : QStringLiteral("…"));
                }
            });
        DpxParca ad = baglanti(urun.ad, mavi700, [id = urun.id] {
            siteyiAc(QStringLiteral("/depo/urun/detay?id=") + QString::number(id));
        });
        std::get<DpxParca::Baglanti>(ad.icerik).stil.boyut = 12.5;
        std::get<DpxParca::Baglanti>(ad.icerik).stil.enFazlaSatir = 2;
        satir.append(DpxHucre::satirlar(
            {{kucuk, ad},
             {DpxParca::metin(s("Barkod: ") + tireYoksa(urun.barkod) + s(" · SKU: ") + tireYoksa(urun.sku),
                              gri())},
             {DpxParca::metin(s("Ana Stok: ") + QString::number(urun.stok) + s(" · Satış: ") +
                                  crPara(urun.satisFiyati),
                              {.boyut = 11.5, .agirlik = QFont::Bold})},
             {DpxParca::metin(s("Depo/Raf: ") + tireYoksa(urun.depoBilgisi), gri())}}));
        for (qsizetype c = 0; c < sutunlar.size(); ++c) {
            const SsyPazaryeri &p = sutunlar[c];
            const MatrisGirdisi::Hucre &girdiHucresi = girdiSatiri.hucreler[c];
            QList<DpxHucreSatiri> h;
            if (!girdiHucresi.esleme) {
                h.append({DpxParca::metin(s("Bu pazaryeri için eşleşme yok."), gri())});
                DpxHucreSatiri baglantilar;
                if (p.shopier()) {
                    baglantilar.append(baglanti(s("Shopier'e gönder (web)"), mavi600, [id = urun.id] {
                        siteyiAc(QStringLiteral("/depo/urun/detay?id=") + QString::number(id));
                    }));
                } else if (duzenler) {
                    baglantilar.append(baglanti(s("Pazaryerinde ürün seç"), mavi600, [d, urun, p] {
                        if (d)
                            baslat(d->esle(urun, p));
                    }));
                }
                if (!baglantilar.isEmpty())
                    h.append(baglantilar);
                baglantilar.clear();
                if (duzenler && p.gonderilebilir() && d_->gonderimVar())
                    baglantilar.append(baglanti(s("Gönder & Eşle"), mavi600, [d, urun, p] {
                        if (d)
                            baslat(d->gonder(urun, p));
                    }));
                if (!baglantilar.isEmpty())
                    h.append(baglantilar);
                satir.append(DpxHucre::satirlar(h));
                continue;
            }
            const SsyEsleme &e = *girdiHucresi.esleme;
            const SsyKatalogUrunu *ku = girdiHucresi.katalog ? &*girdiHucresi.katalog : nullptr;
            const SsyHucreDurumu &hd = girdiHucresi.durum;
            const bool bekliyor = e.gonderimBekliyor() && !ku;
            const QString baslik = ku && !ku->ad.isEmpty() ? ku->ad : bekliyor ? urun.ad : e.disUrunId;
            h.append({durumIsareti(hd.tur),
                      DpxParca::metin(baslik, {.agirlik = QFont::Bold, .enFazlaSatir = 2}),
                      DpxParca::pill(tonPili(hd))});
            if (ku && !ku->barkod.isEmpty()) {
                h.append({DpxParca::metin(s("Barkod: ") + ku->barkod, gri())});
            } else if (ku && !ku->erpBarkod.isEmpty()) {
                DpxParca b = DpxParca::metin(s("Barkod: ") + ku->erpBarkod, gri());
                std::get<DpxParca::Metin>(b.icerik).ipucu = s("ERP eşleşmesinden (n11 barkod döndürmüyor)");
                h.append({b});
            } else {
                h.append({DpxParca::metin(s("Barkod: ") + tireYoksa(e.barkod), gri())});
            }
            h.append(
                {DpxParca::metin(s("SKU: ") + tireYoksa(ku && !ku->sku.isEmpty() ? ku->sku : e.sku), gri())});
            const std::optional<qint64> platform = ku ? ku->platformStok : std::nullopt;
            h.append({DpxParca::metin(p.ad + s(" Stok: ") + (platform ? QString::number(*platform) : s("-")),
                                      {.boyut = 11.5, .agirlik = QFont::Bold})});
            if (platform && *platform != 0 && *platform != urun.stok && e.stokSenkron && e.stokGonder)
                h.append({DpxParca::metin(s("Stok farkı · Sıraya alındı"), gri(11))});
            if (bekliyor)
                h.append(
                    {DpxParca::metin(s("Gönderildi · pazaryeri onayı bekleniyor, ürün takipte"), gri(11))});
            DpxHucreSatiri eylemler;
            if (girdiHucresi.mesgul) {
                eylemler.append(DpxParca::metin(s("İşleniyor…"), gri()));
            } else if (e.saltOkunur || e.shopier()) {
                if (!e.shopierUrl.isEmpty())
                    eylemler.append(
                        baglanti(s("Shopier'de aç"), mavi600, [u = e.shopierUrl] { siteyiAc(u); }));
                eylemler.append(baglanti(s("Ürün kartı (web)"), mavi600, [id = urun.id] {
                    siteyiAc(QStringLiteral("/depo/urun/detay?id=") + QString::number(id));
                }));
            } else if (duzenler) {
                eylemler.append(baglanti(s("Değiştir"), mavi600, [d, urun, p] {
                    if (d)
                        baslat(d->esle(urun, p));
                }));
                if (p.kod == u"trendyol" || p.kod == u"hepsiburada") {
                    eylemler.append(baglanti(s("Stok"), mavi600, [d, urun, p, e] {
                        if (d)
                            baslat(d->hizli(urun, p, e, false));
                    }));
                    eylemler.append(baglanti(s("Fiyat"), amber700, [d, urun, p, e] {
                        if (d)
                            baslat(d->hizli(urun, p, e, true));
                    }));
                }
                DpxParca kaldir = baglanti(QString(QChar(0x2715)), kirmizi600, [d, urun, p] {
                    if (d)
                        baslat(d->kaldir(urun, p));
                });
                std::get<DpxParca::Baglanti>(kaldir.icerik).ipucu = s("Eşlemeyi kaldır");
                eylemler.append(kaldir);
            }
            if (!eylemler.isEmpty())
                h.append(eylemler);
            satir.append(DpxHucre::satirlar(h));
        }
        hucreler.append(satir);
    }
    matris_->satirlariAyarla(std::move(hucreler));
    dolguyuAyarla();
}

void SsyEkrani::dolguyuAyarla() {
    const int dolgu = matris_->isHidden() ? 0 : std::max(0, matrisEnAzYuksekligi_ - matris_->height());
    if (matrisDolgusu_->height() != dolgu || matrisDolgusu_->minimumHeight() != dolgu)
        matrisDolgusu_->setFixedHeight(dolgu);
}

bool SsyEkrani::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == matris_ && olay->type() == QEvent::Resize)
        dolguyuAyarla();
    return QWidget::eventFilter(nesne, olay);
}

} // namespace tarvix
