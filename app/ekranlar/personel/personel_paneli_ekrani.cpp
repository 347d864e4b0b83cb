/*
 * Draws the staff dashboard from one summary read. The constructor subscribes to the summary, the
 * staff options and the session's rights, and a change in any of them runs ciz, which empties yer_
 * and builds the content anew: a status card without a summary, else the body from govdeKur. No
 * widget inside yer_ is updated in place, so state that must outlive a redraw, such as the week's
 * calendar subscription, is kept in members. Links leave through _git, and approvals go through
 * gecisAc to the status window.
 */
#include "app/ekranlar/personel/personel_paneli_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/pr_sayi.h"
#include "app/ekranlar/personel/durum_penceresi.h"
#include "app/ekranlar/personel/organizasyon_ortak.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_ogeleri.h"
#include "app/ekranlar/personel/personel_ortak.h"
#include "app/ekranlar/personel/personel_oturum_izinleri.h"
#include "app/ekranlar/personel/personel_paneli_verisi.h"
#include "app/ekranlar/personel/personel_parcalari.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_ad.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_iki_sutun.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/ikon.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

const QString kWebYolu = QStringLiteral("/personel");

// Plain text is forced because names, titles and dates from the server pass through here, and a
// QLabel left to guess would draw a text that looks like markup as markup.
QLabel *yazi(const QString &metin, int piksel, QFont::Weight agirlik, QRgb renk, QWidget *ust = nullptr) {
    auto *l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPixelSize(piksel);
    f.setWeight(agirlik);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(QColor(renk).name()));
    return l;
}

QWidget *ilerlemeCizgisi(QWidget *ust) {
    auto *c = dpxMesgulCizgisi(3, ust);
    return c;
}

// Borrows the colours of the "pasif" status, so the neutral pills match the grey status pills.
DpxPill *griPil(const QString &metin, QWidget *ust) {
    const PrRenk gri = prDurumRengi(QStringLiteral("pasif"));
    return new DpxPill(metin, gri.zemin, gri.yazi, {}, ust);
}

// A quick link: an icon and a label; its border and ground turn light blue under the pointer.
class HizliKutu : public QFrame {
public:
    // The frame is not painted here, because its style rule needs the object name. The creator
    // sets the name first and then calls boyaBaslat.
    HizliKutu(Ikon simge, const QString &etiket, std::function<void()> eylem, QWidget *ust)
        : QFrame(ust), eylem_(std::move(eylem)) {
        setCursor(Qt::PointingHandCursor);
        auto *d = dpxYatayDuzen(this, 8, {12, 10, 12, 10});
        auto *s = new QLabel(ikon(simge.kod), this);
        s->setFont(ikonYaziTipi(simge.stil, 13));
        // The icon clears its own ground and border, so the box's hover colour shows behind it.
        s->setStyleSheet(
            QStringLiteral("color:%1;background:transparent;border:none;").arg(Tema::stilRengi(P::mavi600)));
        d->addWidget(s);
        d->addWidget(yazi(etiket, 13, QFont::DemiBold, P::gri800, this), 1);
    }
    void boyaBaslat() { boya(false); }

protected:
    void enterEvent(QEnterEvent *) override { boya(true); }
    void leaveEvent(QEvent *) override { boya(false); }
    void mouseReleaseEvent(QMouseEvent *) override {
        if (eylem_)
            eylem_();
    }

private:
    // The rule is bound to the object name because QLabel is a QFrame too: a bare QFrame rule
    // would also draw a border round the icon and the label inside.
    void boya(bool uzerinde) {
        setStyleSheet(
            QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: 10px; background: %3; }")
                .arg(objectName(), Tema::stilRengi(uzerinde ? P::mavi300 : P::gri200),
                     Tema::stilRengi(uzerinde ? P::mavi50 : P::beyaz)));
    }

    std::function<void()> eylem_;
};

// The quick links in three columns from 620 px of the card, two below that, 8 px apart.
class HizliIslemler : public QWidget {
public:
    HizliIslemler(QList<QWidget *> kutular, QWidget *ust) : QWidget(ust), kutular_(std::move(kutular)) {
        izgara_ = new QGridLayout(this);
        izgara_->setContentsMargins(0, 0, 0, 0);
        izgara_->setSpacing(8);
        for (QWidget *k : kutular_)
            k->setParent(this);
        // Lays the boxes out in two columns until the first resize tells the real width. sutun_
        // starts at 0, so this call is not skipped as unchanged.
        diz(2);
    }
    int sutun() const { return sutun_; }

protected:
    void resizeEvent(QResizeEvent *olay) override {
        QWidget::resizeEvent(olay);
        diz(olay->size().width() >= 620 ? 3 : 2);
    }

private:
    void diz(int sutun) {
        // Resizes come in quick succession while a window is dragged; the boxes are moved only
        // when the column count really changes.
        if (sutun == sutun_)
            return;
        sutun_ = sutun;
        // The boxes are taken out of the grid first, as each one gets a new cell; they stay
        // children of this widget meanwhile.
        for (QWidget *k : kutular_)
            izgara_->removeWidget(k);
        // All three columns are set each time: going from three to two, the third has to fall back
        // to 0, or it would keep a third of the width while empty.
        for (int c = 0; c < 3; ++c)
            izgara_->setColumnStretch(c, c < sutun ? 1 : 0);
        // Cells fill row by row: the fifth box (i = 4) lands in row 1, column 1 with three
        // columns, and in row 2, column 0 with two.
        for (int i = 0; i < kutular_.size(); ++i)
            izgara_->addWidget(kutular_[i], i / sutun, i % sutun);
    }

    QList<QWidget *> kutular_;
    QGridLayout *izgara_;
    int sutun_ = 0;
};

QWidget *panelKarti(DpxKartBasligi *baslik, QWidget *icerik) {
    return new DpxKart(baslik, icerik);
}

// Null parts are skipped, which lets haftaKutusu answer null to leave its card out. The closing
// stretch takes the spare height, so the cards keep to the top.
QWidget *dikey(QList<QWidget *> parcalar, int aralik, QWidget *ust = nullptr) {
    auto *w = new QWidget(ust);
    auto *d = dpxDikeyDuzen(w, aralik);
    for (QWidget *p : parcalar)
        if (p)
            d->addWidget(p);
    d->addStretch(1);
    return w;
}

} // namespace

// The two subscriptions are taken in the initialiser list and kept as members, so the signals
// connected below belong to reads the screen still holds.
PersonelPaneliEkrani::PersonelPaneliEkrani(Kapsayici &oturum, QWidget *ust)
    : PersonelIskelet(oturum, QStringLiteral("panel"), {}, ust), oturum_(oturum),
      ozet_(personelOzetProvider(oturum).izle(0)), secenek_(personelSecenekProvider(oturum).izle(0)),
      yer_(new QWidget(this)) {
    setObjectName(QStringLiteral("personel-paneli"));
    // yer_ and its layout stay for the screen's life; ciz only replaces what is inside.
    new QVBoxLayout(yer_);
    yer_->layout()->setContentsMargins(0, 0, 0, 0);
    ustuneEkle(yer_);
    auto *personeller = new DpxDugme(
        {.etiket = QStringLiteral("Personeller"), .simge = Ikon{0xf0c0}, .birincil = true, .eylem = [this] {
             _git(QStringLiteral("/personel/personeller"));
         }});
    personeller->setObjectName(QStringLiteral("panel-personeller"));
    eylemleriAyarla({personeller});
    connect(&ozet_.sinyal(), &SaglayiciSinyali::degisti, this, &PersonelPaneliEkrani::ciz);
    connect(&secenek_.sinyal(), &SaglayiciSinyali::degisti, this, &PersonelPaneliEkrani::ciz);
    // The session's rights matter here because prIzinler falls back to them when neither the
    // summary nor the options carry a block.
    connect(&personelOturumIzinleriProvider(oturum), &PersonelOturumIzinleri::degisti, this,
            &PersonelPaneliEkrani::ciz);
    // The signals tell only of later changes, so the present state, perhaps an already loaded
    // summary, is drawn once by hand.
    ciz();
}

PersonelPaneliEkrani::~PersonelPaneliEkrani() = default;

void PersonelPaneliEkrani::_git(const QString &rota) {
    ekranaGit(oturum_, rota);
}

// Sets the day that stands for today. The week's subscription was made for the old day's query, so
// it is dropped and haftaKutusu makes a new one during the redraw.
void PersonelPaneliEkrani::bugunAyarla(const QDate &gun) {
    bugun_ = gun;
    hafta_.reset();
    ciz();
}

void PersonelPaneliEkrani::ciz() {
    const auto &durum = ozet_.durum();
    // The refresh mark is for a reload over content already on screen; a first load shows the busy
    // card instead.
    yenileniyorAyarla(durum.yukleniyor && durum.deger.has_value());
    orgBosalt(yer_);
    // A summary, once there, wins over an error: after a failed reload the last figures stay and
    // no error card is drawn.
    if (!durum.deger) {
        // The retry holds the session container and not the screen, so it does not depend on the
        // screen or on the card that is replaced once the reload starts.
        Kapsayici *k = &oturum_;
        std::function<void()> tekrar;
        if (durum.hata && !durum.yukleniyor)
            tekrar = [k] {
                prTazele(*k);
            };
        // While a load runs the old error is withheld, which turns the card into the busy one
        // after a retry. The retry itself is given only for an error at rest.
        yer_->layout()->addWidget(personelDurumKarti(durum.yukleniyor ? nullptr : durum.hata,
                                                     personelSahipMi(oturum_), std::move(tekrar), kWebYolu));
        return;
    }
    yer_->layout()->addWidget(govdeKur(*durum.deger));
}

// Builds the whole body from one summary: the figures, the optional note, then two columns of
// cards. The widgets are new on each call and ciz hands the result to yer_.
QWidget *PersonelPaneliEkrani::govdeKur(const PanelOzeti &ozet) {
    // Until the options are loaded an empty set stands in; the cards then fall back to what the
    // records carry, and the options' signal draws them again with proper labels.
    const PersonelSecenekleri sec = secenek_.durum().deger.value_or(PersonelSecenekleri{});
    const PersonelIzinleri izin =
        prIzinler(ozet.izinler, secenek_.durum().deger, personelOturumIzinleriProvider(oturum_).deger());
    auto *govde = new QWidget;
    govde->setObjectName(QStringLiteral("panel-govdesi"));
    auto *d = dpxDikeyDuzen(govde, 14);

    const PanelKpi &k = ozet.kpi;
    // The tiles, links and buttons below hold this guarded pointer, so a click that arrives after
    // the screen is gone does nothing.
    QPointer<PersonelPaneliEkrani> ben(this);
    // Makes one tile that opens its route on a click. A figure the server did not send is drawn as
    // "—", which keeps it apart from a real 0; aktifZimmet is the one that can be missing.
    const auto kutu = [&](const char *ad, const char *baslik, const char *birim, std::optional<qint64> deger,
                          DpxRenk ton, char32_t simge, const char *hedef) {
        const QString rota = QString::fromUtf8(hedef);
        DpxKpi::Ayar a{.simge = Ikon{simge},
                       .ton = ton,
                       .baslik = QString::fromUtf8(baslik),
                       .deger = deger ? prSayi(double(*deger), 0) : QStringLiteral("—"),
                       .birim = QString::fromUtf8(birim),
                       .dokun = [ben, rota] {
                           if (ben)
                               ben->_git(rota);
                       }};
        auto *w = new DpxKpi(a);
        w->setObjectName(QStringLiteral("panel-kpi-") + QLatin1String(ad));
        return w;
    };
    QList<QWidget *> kutular{
        kutu("aktif", "Aktif Personel", "kişi", k.aktif, DpxRenk::yesil, 0xf4fc, "/personel/personeller"),
        kutu("toplam", "Toplam Personel", "kişi", k.toplam, DpxRenk::mavi, 0xf0c0, "/personel/personeller"),
        kutu("departman", "Departman", "adet", k.departman, DpxRenk::camgobegi, 0xf1ad,
             "/personel/departmanlar"),
        kutu("pozisyon", "Pozisyon", "adet", k.pozisyon, DpxRenk::amber, 0xf0b1, "/personel/pozisyonlar"),
        kutu("izin", "Bekleyen İzin", "talep", k.bekleyenIzin, DpxRenk::kirmizi, 0xf274,
             "/personel/izin?durum=pending"),
        kutu("avans", "Bekleyen Avans", "talep", k.bekleyenAvans, DpxRenk::mor, 0xf555,
             "/personel/avans?durum=pending"),
        kutu("zimmet", "Aktif Zimmet", "kalem", k.aktifZimmet, DpxRenk::gri, 0xf49e, "/personel/zimmet")};
    // A waiting leave request is the one figure that asks for someone's action.
    if (k.bekleyenIzin > 0) {
        // Index 4 is the "izin" tile in the list above, so the number has to follow if the tiles
        // are reordered.
        auto *izinKutusu = static_cast<DpxKpi *>(kutular[4]);
        // The tile is rebuilt from its own settings with only the figure's colour changed, so the
        // text, icon and click action carry over.
        DpxKpi::Ayar a = izinKutusu->ayar();
        a.degerRengi = DpxRenk(DpxRenk::kirmizi).koyu();
        auto *yeni = new DpxKpi(a);
        // The name is copied before the old tile is deleted, and the list entry is replaced before
        // the grid receives it.
        yeni->setObjectName(izinKutusu->objectName());
        delete izinKutusu;
        kutular[4] = yeni;
    }
    d->addWidget(new PrKpiIzgarasi(kutular, 190, govde));

    // An empty note adds no strip and so leaves no gap in the column.
    if (const QString not_ = panelHaricNotu(k); !not_.isEmpty()) {
        QWidget *serit = prSerit(not_, false, {}, {}, govde);
        serit->setObjectName(QStringLiteral("panel-haric-notu"));
        d->addWidget(serit);
    }

    QWidget *sol = dikey({onayKarti(ozet, izin, sec), sonKayitlarKarti(ozet, sec)}, 14);
    // May be null, when the week's leave cannot be read; dikey then leaves the card out.
    QWidget *hafta = haftaKutusu(ozet, sec);
    QList<QWidget *> hizli;
    struct Bag {
        const char *etiket;
        const char *rota;
        char32_t simge;
    };
    const Bag baglar[] = {{"Personel Listesi", "/personel/personeller", 0xf0c0},
                          {"Departmanlar", "/personel/departmanlar", 0xf1ad},
                          {"Pozisyonlar", "/personel/pozisyonlar", 0xf0b1},
                          {"İzin Yönetimi", "/personel/izin", 0xf274},
                          {"Mesai Takibi", "/personel/mesai", 0xf1da},
                          {"Avans Talepleri", "/personel/avans", 0xf555},
                          {"Zimmet Yönetimi", "/personel/zimmet", 0xf49e},
                          {"Performans", "/personel/performans", 0xf201},
                          {"Cihaz Ayarları", "/personel/cihaz-ayarlar", 0xf2c2}};
    for (const auto &[etiket, hedef, simge] : baglar) {
        // The route is copied into a QString of its own, because the click handler runs long after
        // this loop has ended.
        const QString rota = QString::fromUtf8(hedef);
        auto *h = new HizliKutu(
            Ikon{simge}, QString::fromUtf8(etiket),
            [ben, rota] {
                if (ben)
                    ben->_git(rota);
            },
            nullptr);
        // The name is the route's last part: "/personel/izin" gives "panel-hizli-izin". The prefix
        // is cut by length without a test, so each route in the table has to start with
        // "/personel/".
        h->setObjectName(QStringLiteral("panel-hizli-") + rota.mid(QStringLiteral("/personel/").size()));
        // Has to follow setObjectName, as the style rule is written for the name the box has at
        // that moment.
        h->boyaBaslat();
        hizli << h;
    }
    auto *hizliIcerik = new QWidget;
    auto *hd = dpxDikeyDuzen(hizliIcerik, -1, {16, 12, 16, 16});
    auto *izgara = new HizliIslemler(hizli, hizliIcerik);
    izgara->setObjectName(QStringLiteral("panel-hizli"));
    hd->addWidget(izgara);
    QWidget *hizliKart =
        panelKarti(prKartBasligi(Ikon{0xf0e7}, P::amber500, QStringLiteral("Hızlı İşlemler")), hizliIcerik);
    QWidget *sag = dikey(
        {izinliKutusu(QStringLiteral("Bugün İzinde"), ozet.bugunIzinli, false, sec), hafta, hizliKart}, 14);
    // The side column is meant to take five twelfths. At the threshold of 1100 px that is about
    // 450 px, far inside the bounds 0 and 100000, so the share alone sets its width.
    auto *sutunlar = new DpxIkiSutun({.ana = sol,
                                      .yan = sag,
                                      .esik = 1100,
                                      .yanPayi = 5.0 / 12.0,
                                      .yanEnAz = 0,
                                      .yanEnCok = 100000,
                                      .dar = DpxIkiSutun::Dar::alta,
                                      .aralik = 14},
                                     govde);
    sutunlar->setObjectName(QStringLiteral("panel-sutunlari"));
    d->addWidget(sutunlar);
    d->addStretch(1);
    return govde;
}

// Lists the waiting requests even for a user who may not approve; the heading then carries a note
// saying so, and the rights go on to onaySatiri, where the buttons are chosen.
QWidget *PersonelPaneliEkrani::onayKarti(const PanelOzeti &ozet, const PersonelIzinleri &izin,
                                         const PersonelSecenekleri &sec) {
    QWidget *sondaki = nullptr;
    if (!izin.onayla) {
        sondaki = yazi(QStringLiteral("Onay yetkiniz yok"), 12, QFont::Normal, P::gri500);
        sondaki->setObjectName(QStringLiteral("panel-onay-yetkisi-yok"));
    }
    // The count is the length of the list in the summary, not the sum of the waiting figures in
    // the tiles above.
    DpxKartBasligi *baslik = prKartBasligi(Ikon{0xf01c}, P::amber500, QStringLiteral("Onay Bekleyenler"),
                                           QStringLiteral("%1 talep").arg(ozet.onayBekleyen.size()), sondaki);
    auto *icerik = new QWidget;
    auto *d = dpxDikeyDuzen(icerik, 0, {16, 8, 16, 12});
    if (ozet.onayBekleyen.isEmpty())
        d->addWidget(
            new DpxBos(Ikon{0xf058}, QStringLiteral("Onay bekleyen izin ya da avans talebi yok."), icerik));
    // The type is looked up for each record, because leave and advance requests stand in the same
    // list.
    for (const KayitSatiri &r : ozet.onayBekleyen)
        d->addWidget(onaySatiri(r, panelKayitTuru(sec, r), izin));
    QWidget *k = panelKarti(baslik, icerik);
    k->setObjectName(QStringLiteral("panel-onay-bekleyenler"));
    return k;
}

// One request as a row: the avatar, the name with its type above a line of details, and a button
// for each step panelGecisleri allows with these rights.
QWidget *PersonelPaneliEkrani::onaySatiri(const KayitSatiri &kayit, const KayitTuru &tur,
                                          const PersonelIzinleri &izin) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("panel-onay-%1").arg(kayit.id));
    auto *d = dpxYatayDuzen(w, 10, {0, 8, 0, 8});
    d->addWidget(prAvatar(kayit.personelAd, 30, w), 0, Qt::AlignVCenter);
    auto *orta = new QWidget(w);
    auto *od = dpxDikeyDuzen(orta, 2);
    // Made without a parent; od takes it over in addLayout below.
    auto *ust = dpxYatayDuzen(nullptr, 6);
    auto *ad = new DpxAd(kayit.personelAd.trimmed().isEmpty() ? QStringLiteral("—") : kayit.personelAd, {},
                         QFont::DemiBold, orta);
    ust->addWidget(ad);
    ust->addWidget(griPil(turKisaEtiket(tur.anahtar), orta));
    ust->addStretch(1);
    od->addLayout(ust);
    QStringList alt;
    if (!kayit.baslik.trimmed().isEmpty())
        alt << kayit.baslik;
    // A detail of "—" only says there is nothing to tell, so it is dropped rather than joined to
    // the title.
    if (const QString detay = panelOnayDetayi(kayit, tur); !detay.isEmpty() && detay != u"—")
        alt << detay;
    QLabel *altSatir = yazi(alt.join(QStringLiteral(" · ")), 12, QFont::Normal, P::gri500, orta);
    altSatir->setObjectName(QStringLiteral("panel-onay-detay"));
    altSatir->setMinimumWidth(40);
    // The label's own width is ignored, so a long title cannot widen the row and push the buttons
    // out; it may shrink to the 40 px set above.
    altSatir->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    od->addWidget(altSatir);
    d->addWidget(orta, 1);
    QPointer<PersonelPaneliEkrani> ben(this);
    for (const KayitGecisi &g : panelGecisleri(tur, kayit, izin)) {
        // A refusal gets the cross and the secondary look, any other step the tick and the primary
        // one.
        const bool ret = panelRetHedefi(g.hedef);
        // The handler keeps copies of the step, the record and the type: the summary they came
        // from can be replaced by a reload before the click.
        auto *b = new DpxDugme({.etiket = g.etiket,
                                .simge = ret ? kOrgCarpi : kOrgTik,
                                .birincil = !ret,
                                .eylem =
                                    [ben, g, kayit, tur] {
                                        if (ben)
                                            ben->gecisAc(g, kayit, tur);
                                    }},
                               w);
        // Record id and target together keep the names apart when a row has several buttons.
        b->setObjectName(QStringLiteral("panel-gecis-%1-%2").arg(kayit.id).arg(g.hedef));
        d->addWidget(b, 0, Qt::AlignVCenter);
    }
    return w;
}

// The arguments are taken by value and moved on, because the window stays open across event loop
// turns in which ciz may delete the row that started it.
void PersonelPaneliEkrani::gecisAc(KayitGecisi gecis, KayitSatiri kayit, KayitTuru tur) {
    // The window reloads the staff reads after a change, which brings a new summary here.
    QCoro::Task<bool> pencere =
        durumPenceresi(this, oturum_, std::move(gecis), std::move(kayit), std::move(tur));
    // The answer is not needed here, so the handler is empty; passing this as context ties the
    // callback to the screen's life.
    QCoro::connect(std::move(pencere), this, [](bool) {});
}

// The latest records of mixed types in one table, or an empty notice without any. The heading's
// count is the number of rows listed.
QWidget *PersonelPaneliEkrani::sonKayitlarKarti(const PanelOzeti &ozet, const PersonelSecenekleri &sec) {
    DpxKartBasligi *baslik = prKartBasligi(Ikon{0xf1da}, P::mavi500, QStringLiteral("Son Personel Kayıtları"),
                                           QStringLiteral("%1 kayıt").arg(ozet.sonKayitlar.size()));
    QWidget *icerik;
    if (ozet.sonKayitlar.isEmpty()) {
        icerik = new DpxBos(Ikon{0xf1da}, QStringLiteral("Henüz operasyon kaydı yok."));
    } else {
        auto *t = new DpxTablo(
            {DpxSutun::esnek(QStringLiteral("Personel"), 24), DpxSutun::sabit(QStringLiteral("Tür"), 96),
             DpxSutun::esnek(QStringLiteral("Kayıt"), 30), DpxSutun::sabit(QStringLiteral("Durum"), 110),
             DpxSutun::sabit(QStringLiteral("Tarih"), 112)},
            600);
        t->setObjectName(QStringLiteral("panel-son-kayitlar"));
        QList<DpxSatir> satirlar;
        QPointer<PersonelPaneliEkrani> ben(this);
        for (const KayitSatiri &r : ozet.sonKayitlar) {
            // Each row has its own type, which panelDurumEtiketi needs to name the status.
            const KayitTuru tur = panelKayitTuru(sec, r);
            const PrRenk gri = prDurumRengi(QStringLiteral("pasif"));
            const PrRenk renk = prDurumRengi(r.durum);
            const QString baslikMetni = r.baslik.trimmed().isEmpty() ? QStringLiteral("—") : r.baslik;
            // A type without a page gives an empty route, and the title is then plain text instead
            // of a link.
            const QString rota = panelKayitRotasi(r.tur);
            DpxSatir s;
            // The cells have to follow the order of the columns given to the table: person, type,
            // title, status, date.
            s << DpxHucre::metin(r.personelAd.trimmed().isEmpty() ? QStringLiteral("—") : r.personelAd)
              << DpxHucre::pill({.metin = turKisaEtiket(r.tur), .arka = gri.zemin, .yazi = gri.yazi})
              << (rota.isEmpty() ? DpxHucre::metin(baslikMetni)
                                 : DpxHucre::parca(DpxParca::baglanti(baslikMetni,
                                                                      [ben, rota] {
                                                                          if (ben)
                                                                              ben->_git(rota);
                                                                      })))
              << DpxHucre::pill({.metin = panelDurumEtiketi(r, tur), .arka = renk.zemin, .yazi = renk.yazi})
              << DpxHucre::metin(prTarihSaat(r.olusturma));
            satirlar << s;
        }
        t->satirlariAyarla(satirlar);
        icerik = t;
    }
    QWidget *k = panelKarti(baslik, icerik);
    k->setObjectName(QStringLiteral("panel-son-kayitlar-karti"));
    return k;
}

// Draws both leave cards, today's and the week's. While loading it shows the progress line, with
// an empty list a short notice, else one row for each person.
QWidget *PersonelPaneliEkrani::izinliKutusu(const QString &baslik, const QList<IzinliPersonel> &kisiler,
                                            bool yukleniyor, const PersonelSecenekleri &sec) {
    QPointer<PersonelPaneliEkrani> ben(this);
    auto *takvim = new DpxAd(QStringLiteral("Takvim →"), [ben] {
        if (ben)
            ben->_git(QStringLiteral("/personel/izin"));
    });
    // The count is left out while loading, so the heading does not claim "0 kişi" before the
    // answer is there.
    DpxKartBasligi *b =
        prKartBasligi(Ikon{0xf5ca}, P::turkuaz500, baslik,
                      yukleniyor ? QString() : QStringLiteral("%1 kişi").arg(kisiler.size()), takvim);
    auto *icerik = new QWidget;
    auto *d = dpxDikeyDuzen(icerik, 8, {16, 8, 16, 12});
    if (yukleniyor) {
        d->addWidget(ilerlemeCizgisi(icerik));
    } else if (kisiler.isEmpty()) {
        d->addWidget(yazi(QStringLiteral("İzinde kimse yok."), 13, QFont::Normal, P::gri500, icerik));
    }
    // The list is ignored while loading, so no rows can appear under the progress line.
    for (const IzinliPersonel &p : yukleniyor ? QList<IzinliPersonel>{} : kisiler) {
        auto *s = dpxYatayDuzen(nullptr, 10);
        s->addWidget(prAvatar(p.ad, 26, icerik));
        // A leave type the options do not know, or any type before the options are loaded, is
        // shown by its raw key.
        const QString tur = prSozlukEtiketi(sec.izinTurleri, p.izinTuru).value_or(p.izinTuru);
        s->addWidget(prIkiSatir(p.ad, tur, {}, icerik), 1);
        // Without an end date the start stands alone, with no dash after it.
        QString tarih = prTarih(p.baslangic);
        if (!p.bitis.isEmpty())
            tarih += QStringLiteral(" – ") + prTarih(p.bitis);
        s->addWidget(yazi(tarih, 12, QFont::Normal, P::gri600, icerik));
        d->addLayout(s);
    }
    return panelKarti(b, icerik);
}

// Takes the week's leave from the summary when it is there, else from the staff calendar. A null
// answer means the card is left out.
QWidget *PersonelPaneliEkrani::haftaKutusu(const PanelOzeti &ozet, const PersonelSecenekleri &sec) {
    // An empty list counts as an answer too: it shows that nobody is on leave and does not turn to
    // the calendar.
    if (ozet.haftaIzinli) {
        // The calendar read is no longer needed, so its subscription ends and stops causing
        // redraws.
        hafta_.reset();
        QWidget *k = izinliKutusu(QStringLiteral("Bu Hafta İzinde"), *ozet.haftaIzinli, false, sec);
        k->setObjectName(QStringLiteral("panel-hafta"));
        return k;
    }
    // An older server: the week's leave out of the staff calendar, read once for this week.
    if (!hafta_) {
        // Made once and kept across redraws. Its signal runs ciz, which comes back here, so
        // subscribing anew each time would add another read with each redraw.
        hafta_.emplace(
            personelTakvimProvider(oturum_).izle(panelHaftaSorgusu(bugun_.value_or(QDate::currentDate()))));
        connect(&hafta_->sinyal(), &SaglayiciSinyali::degisti, this, &PersonelPaneliEkrani::ciz);
    }
    const auto &d = hafta_->durum();
    // A failed calendar read costs only this card; the rest of the dashboard stays. If an older
    // value is still there, it is shown in spite of the error.
    if (!d.deger && d.hata)
        return nullptr;
    // Before the first answer the list is empty and the loading flag is set, so the card shows the
    // progress line and not the notice that nobody is on leave.
    QWidget *k = izinliKutusu(QStringLiteral("Bu Hafta İzinde"),
                              panelHaftaIzinlileri(d.deger.value_or(QList<TakvimOlayi>{})),
                              !d.deger && d.yukleniyor, sec);
    k->setObjectName(QStringLiteral("panel-hafta"));
    return k;
}

} // namespace tarvix
