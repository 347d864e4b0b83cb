/*
 * Shows the halls in a side column and the selected hall's tables as cards, for adding, renaming,
 * sorting and deleting them. KafeSalonYonetim holds the state; each degisti signal makes ciz throw
 * the body away and build it again, so the widgets' callbacks carry ids and a QPointer to the
 * screen instead of references into the state. An action runs as a coroutine: it asks in a window,
 * checks that the screen still lives, then hands the write to the manager and reports a failure as
 * a notice. While the state says islemde, the add, edit, delete and reorder controls are built
 * disabled or without an action. Without the yonetici right the screen is one card, and yonetim_
 * is not set up.
 */
#include "app/ekranlar/kafe/kafe_salon_ekrani.h"

#include "app/ekranlar/kafe/kafe_baslik_dugmesi.h"
#include "app/ekranlar/kafe/kafe_durum_kartlari.h"
#include "app/ekranlar/kafe/kafe_kabuk.h"
#include "app/ekranlar/kafe/kafe_masa_pencereleri.h"
#include "app/ekranlar/kafe/kafe_pencereleri.h"
#include "app/ekranlar/kafe/kafe_salon_yonetim.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kArti{0x2B};
constexpr Ikon kYenile{0xF2F1};
constexpr Ikon kDaha{0xF142};
constexpr Ikon kKalem{0xF304};
constexpr Ikon kCop{0xF1F8};
constexpr Ikon kKare{0xF0CE};

// A painted, clickable box: the hall row and the table card.
class Kutu : public QWidget {
public:
    // An empty tikla makes the box inert: no hand cursor, no hover colour and no click. Busy table
    // cards are built this way.
    Kutu(KfTon ton, qreal kenar, std::function<void()> tikla)
        : ton_(ton), kenar_(kenar), tikla_(std::move(tikla)) {
        // Makes Qt repaint the box when the pointer enters or leaves; paintEvent reads
        // underMouse() and would otherwise keep a stale colour.
        setAttribute(Qt::WA_Hover);
        if (tikla_)
            setCursor(Qt::PointingHandCursor);
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kfRenk(ton_.kenar), kenar_));
        p.setBrush(kfRenk(underMouse() && tikla_ ? KfPalet::zemin : ton_.zemin));
        // The half pixel inset keeps the outline inside the widget: a 200 x 128 card draws its
        // rectangle from 0.5 to 199.5 and from 0.5 to 127.5, so a pen 1 wide fills whole pixels
        // instead of being cut at the edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
    void mouseReleaseEvent(QMouseEvent *e) override {
        // The click counts on release, and only inside the box, so a press can be taken back by
        // moving off it first.
        if (e->button() == Qt::LeftButton && tikla_ && rect().contains(e->position().toPoint())) {
            // The call may lead to a rebuild of the body that deletes this box and its tikla_; the
            // local copy keeps the callable alive until it returns.
            const auto t = tikla_;
            t();
        }
    }

private:
    KfTon ton_;
    qreal kenar_;
    std::function<void()> tikla_;
};

// The drag's own data type, with the hall's id as decimal text in it. Tutamac writes it and
// SalonSatiri reads it, so both sides must keep the same format; drags without this type are not
// accepted by the rows.
const QString kSalonTuru = QStringLiteral("application/x-tarvix-kafe-salon");

// A hall row takes a dragged hall: it goes to this row's place.
class SalonSatiri : public Kutu {
public:
    SalonSatiri(KfTon ton, qreal kenar, std::function<void()> tikla, std::function<void(qint64)> birak)
        : Kutu(ton, kenar, std::move(tikla)), birak_(std::move(birak)) {
        // Without a birak the row takes no drops at all; salonListesi leaves it empty while a
        // write runs.
        setAcceptDrops(bool(birak_));
    }
    // Qt delivers the drop only to a widget that accepted the drag, so both this and dragMoveEvent
    // have to accept the type.
    void dragEnterEvent(QDragEnterEvent *e) override {
        if (e->mimeData()->hasFormat(kSalonTuru))
            e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent *e) override {
        if (e->mimeData()->hasFormat(kSalonTuru))
            e->acceptProposedAction();
    }
    void dropEvent(QDropEvent *e) override {
        bool tamam = false;
        // Text that is not a whole number leaves tamam false and the drop ends here without a
        // reorder; "42" gives the id 42.
        const qint64 id = e->mimeData()->data(kSalonTuru).toLongLong(&tamam);
        if (!tamam)
            return;
        e->acceptProposedAction();
        // The timer's lambda owns copies of the callback and the id and does not read the row. The
        // row is still the timer's context, so if it is deleted before the timer fires, the
        // reorder is not started.
        const auto b = birak_;
        // After the drag's own loop: the rows are built again by the reorder.
        QTimer::singleShot(0, this, [b, id] { b(id); });
    }

private:
    std::function<void(qint64)> birak_;
};

// The drag handle: dragging starts only here.
class Tutamac : public QWidget {
public:
    Tutamac(qint64 salonId, bool etkin) : salonId_(salonId), etkin_(etkin) {
        setFixedSize(18, 32);
        setCursor(etkin ? Qt::OpenHandCursor : Qt::ArrowCursor);
        setToolTip(QStringLiteral("Sürükleyerek sıralayın"));
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        ikonCiz(p, QRectF(rect()), Ikon{0xF58E}, 12, kfRenk(KfPalet::silik));
    }
    // Keeps where the press began; mouseMoveEvent measures the distance from this point, not from
    // the last move.
    void mousePressEvent(QMouseEvent *e) override { basla_ = e->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent *e) override {
        // Small shakes of the hand must not start a drag. With a start distance of 10, a press at
        // (5, 5) moved to (9, 8) is 4 + 3 = 7 away and is ignored; at (12, 9) it is 11 and the
        // drag begins. A handle built with etkin false stops here too.
        if (!etkin_ || !(e->buttons() & Qt::LeftButton) ||
            (e->position().toPoint() - basla_).manhattanLength() < QApplication::startDragDistance())
            return;
        auto *veri = new QMimeData;
        veri->setData(kSalonTuru, QByteArray::number(salonId_));
        // The drag takes ownership of the mime data, and Qt deletes the drag object itself once it
        // has ended, so neither is deleted here.
        auto *surukle = new QDrag(this);
        surukle->setMimeData(veri);
        // The handle sits directly in its row, so the parent's picture is the whole hall row under
        // the pointer.
        if (QWidget *satir = parentWidget())
            surukle->setPixmap(satir->grab());
        // Blocks in an event loop of its own until the drop or the cancel. No member is read after
        // it, and the reorder is started by the row that took the drop, not by the returned
        // action.
        surukle->exec(Qt::MoveAction);
    }

private:
    qint64 salonId_;
    bool etkin_;
    QPoint basla_;
};

KfYazi *yazi(const QString &metin, qreal boy, QFont::Weight kalinlik, QRgb renk) {
    return new KfYazi(metin, dpxYazi(boy, kalinlik), kfRenk(renk));
}

} // namespace

KafeSalonEkrani::KafeSalonEkrani(Kapsayici &oturum, QWidget *ust) : QWidget(ust), oturum_(oturum) {
    setObjectName(QStringLiteral("kafe-salon-ekrani"));
    auto *dis = dpxDikeyDuzen(this);
    // This early return leaves yonetim_ and govde_ unset and ciz unconnected. The methods below
    // use yonetim_ without a check, so they may be reached only from the body and the header
    // buttons that ciz builds.
    if (!kafeYetkiProvider(oturum_).yonetici) {
        kabuk_ =
            new KafeKabuk(oturum_, {.sekme = KafeSekme::salonlar,
                                    .govde = kafeYetkiYokKarti(QStringLiteral(
                                        "Salon ve masa yönetimi için zelpa_kafem.manage yetkisi gerekir."))});
        dis->addWidget(kabuk_);
        return;
    }
    // The provider hands out a reference, kept here as a pointer; the screen does not own the
    // manager and must not delete it.
    yonetim_ = &kafeSalonYonetimProvider(oturum_);
    govde_ = new QWidget;
    dpxDikeyDuzen(govde_);
    kabuk_ = new KafeKabuk(oturum_, {.sekme = KafeSekme::salonlar, .govde = govde_});
    dis->addWidget(kabuk_);
    // With the screen as context the connection ends with it, so a change that comes after the
    // screen is closed does not call ciz.
    connect(yonetim_, &KafeSalonYonetim::degisti, this, [this] { ciz(); });
    // The signal reports changes only, so the state that is already there needs this first
    // drawing.
    ciz();
}

// Draws everything from the manager's present state: the header's subtitle, figures and buttons
// first, then one of four bodies. The returns below are in order of priority: failure, loading, no
// halls, and last the two columns. The first three need an empty hall list, so a reload or a
// failed read does not take halls off the screen that are already known.
void KafeSalonEkrani::ciz() {
    const KafeSalonYonetimDurumu &d = yonetim_->durum();
    kabuk_->altBaslikAyarla(
        !d.ilerleme.isEmpty()
            ? QStringLiteral("Masalar ekleniyor… ") + d.ilerleme
            : QStringLiteral("Salonları ve masaları düzenleyin (ad, kod, kapasite). Canlı doluluk "
                             "Kasa ekranındadır."));
    // Without halls the list stays empty instead of showing three zeros, and it is still passed on
    // so that the shell gets the present value.
    QList<KafeKpi> kpiler;
    if (!d.salonlar.isEmpty())
        kpiler = {{QStringLiteral("Salon"), QString::number(d.salonlar.size())},
                  {QStringLiteral("Masa"), QString::number(d.masaSayisi())},
                  {QStringLiteral("Kapasite"), QString::number(d.toplamKapasite()) + QStringLiteral(" kişi"),
                   std::nullopt, QStringLiteral("kafe-salon-kpi-kapasite")}};
    kabuk_->kpilerAyarla(kpiler);
    // The callbacks below may be called after the screen is deleted; the QPointer is null by then
    // and they do nothing.
    QPointer<KafeSalonEkrani> ben(this);
    // Copied by value because the button factories are handed to the shell, while d is a reference
    // that lives in this call. The buttons show the busy state of this drawing; the next degisti
    // passes new factories.
    const bool islemde = d.islemde;
    kabuk_->eylemlerAyarla({[ben, islemde]() -> QWidget * {
                                auto *b = new KafeBaslikDugmesi(
                                    {.simge = kYenile, .etiket = QStringLiteral("Yenile"), .eylem = [ben] {
                                         if (ben)
                                             ben->yonetim_->yukle();
                                     }});
                                b->setEnabled(!islemde);
                                return b;
                            },
                            [ben, islemde]() -> QWidget * {
                                auto *b = new KafeBaslikDugmesi({.simge = kArti,
                                                                 .etiket = QStringLiteral("Salon ekle"),
                                                                 .eylem =
                                                                     [ben] {
                                                                         if (ben)
                                                                             ben->salonAdi(std::nullopt);
                                                                     },
                                                                 .birincil = true});
                                b->setObjectName(QStringLiteral("kafe-salon-ekle"));
                                b->setEnabled(!islemde);
                                return b;
                            }});

    QLayout *gd = govde_->layout();
    // Empties the body before any branch adds to it; without this each change would put a second
    // copy under the first.
    dpxDuzeniBosalt(gd);
    // Checked before the loading case: with both a failure and a running read, the failure card
    // with its retry is what shows.
    if (d.salonlar.isEmpty() && d.hata) {
        gd->addWidget(kafeDurumKarti(*d.hata, [ben] {
            if (ben)
                ben->yonetim_->yukle();
        }));
        return;
    }
    if (d.salonlar.isEmpty() && d.yukleniyor) {
        gd->addWidget(new KfYukleniyor(QStringLiteral("Salonlar yükleniyor…")));
        return;
    }
    // Neither failed nor loading, so there really is no hall yet; the body offers to add the first
    // one.
    if (d.salonlar.isEmpty()) {
        auto *ekle =
            new KfDugme({.etiket = QStringLiteral("İlk salonu ekle"), .simge = kArti, .eylem = [ben] {
                             if (ben)
                                 ben->salonAdi(std::nullopt);
                         }});
        ekle->setObjectName(QStringLiteral("kafe-salon-bos-ekle"));
        ekle->setEnabled(!islemde);
        gd->addWidget(new KfBos(
            {.simge = kKare,
             .baslik = QStringLiteral("Henüz salon yok"),
             .aciklama = QStringLiteral("Önce bir salon (ör. İç Salon, Bahçe, Teras) ekleyin; sonra "
                                        "masalarını tek tek ya da topluca girin."),
             .eylem = ekle}));
        return;
    }
    auto *iki = new QWidget;
    auto *id = dpxYatayDuzen(iki, 16);
    QWidget *liste = salonListesi();
    // The column takes 22% of the screen's width at this drawing, kept between 232 and 300: a
    // width of 1000 gives 220 and becomes 232, 1200 gives 264, 1600 gives 352 and becomes 300.
    liste->setFixedWidth(std::clamp(int(width() * 0.22), 232, 300));
    id->addWidget(liste);
    id->addWidget(masalar(), 1);
    gd->addWidget(iki);
}

// Builds the side column, one row a hall in the state's order. A row's index doubles as its place
// for sorting: a drop on the row and the menu's move entries all end in sirala with such an index.
QWidget *KafeSalonEkrani::salonListesi() {
    const KafeSalonYonetimDurumu &d = yonetim_->durum();
    const std::optional<KafeSalon> secili = d.seciliSalon();
    QPointer<KafeSalonEkrani> ben(this);
    auto *kutu = new QWidget;
    auto *dizi = dpxDikeyDuzen(kutu, 6);
    auto *ekle = new KfIkonDugme({.simge = kArti,
                                  .ipucu = QStringLiteral("Salon ekle"),
                                  .eylem = d.islemde ? std::function<void()>() : [ben] {
                                      if (ben)
                                          ben->salonAdi(std::nullopt);
                                  }});
    auto *ust = dpxYatayDuzen(nullptr, -1, {0, 0, 0, 4});
    ust->addWidget(yazi(QStringLiteral("SALONLAR"), 12, QFont::Bold, KfPalet::silik));
    ust->addStretch(1);
    ust->addWidget(ekle);
    dizi->addLayout(ust);
    for (qsizetype i = 0; i < d.salonlar.size(); ++i) {
        // A reference into the manager's list, valid for this drawing. The lambdas below therefore
        // capture the id and the index, as the list may have been replaced by the time they run.
        const KafeSalon &s = d.salonlar.at(i);
        const bool bu = secili && secili->id == s.id;
        const qint64 sid = s.id;
        const int yer = int(i);
        std::function<void(qint64)> birak;
        // The dropped hall takes this row's index. In A, B, C a drop of A on C calls sirala with
        // place 2 and gives B, C, A.
        if (!d.islemde)
            birak = [ben, yer](qint64 suruklenen) {
                if (ben)
                    ben->sirala(suruklenen, yer);
            };
        auto *satir = new SalonSatiri(
            bu ? kfTonMarka : KfTon{KfPalet::beyaz, KfPalet::soluk, kfTonNotr.kenar}, bu ? 1.5 : 1,
            [ben, sid] {
                if (ben)
                    ben->yonetim_->salonSec(sid);
            },
            birak);
        satir->setObjectName(QStringLiteral("kafe-yonetim-salon-%1").arg(s.id));
        satir->setMinimumHeight(56);
        auto *sd = dpxYatayDuzen(satir, -1, {4, 8, 6, 8});
        sd->addWidget(new Tutamac(s.id, !d.islemde));
        auto *metinler = new QVBoxLayout;
        metinler->setSpacing(2);
        metinler->addWidget(yazi(s.ad, 14, QFont::DemiBold, bu ? kfTonMarka.on : KfPalet::murekkep));
        metinler->addWidget(yazi(s.masalar.isEmpty() ? QStringLiteral("Masa yok")
                                                     : QStringLiteral("%1 masa · %2 kişi")
                                                           .arg(s.masalar.size())
                                                           .arg(KafeSalonYonetim::kapasite(s)),
                                 12, QFont::Normal, KfPalet::silik));
        sd->addLayout(metinler, 1);
        auto *menu = new KfIkonDugme({.simge = kDaha, .ipucu = QStringLiteral("Diğer işlemler")});
        menu->setObjectName(QStringLiteral("kafe-yonetim-salon-menu-%1").arg(s.id));
        // The ends of the list, which decide the move entries of the menu. With three halls son is
        // 2: row 0 offers only down, row 1 both and row 2 only up; a single hall is first and last
        // at once and offers neither.
        const int sira = int(i), son = int(d.salonlar.size()) - 1;
        KfIkonDugme::Ayar ayar = menu->ayar();
        delete menu;
        // While a write runs the menu button gets no action, which closes renaming, moving and
        // deleting from the row together.
        if (!d.islemde)
            ayar.eylem = [ben, sid, sira, son] {
                if (!ben)
                    return;
                QMenu m(ben);
                m.addAction(QStringLiteral("Yeniden adlandır"), ben, [ben, sid] {
                     ben->salonAdi(sid);
                 })->setObjectName(QStringLiteral("adlandir"));
                if (sira > 0)
                    m.addAction(QStringLiteral("Yukarı taşı"), ben, [ben, sid, sira] {
                         ben->sirala(sid, sira - 1);
                     })->setObjectName(QStringLiteral("yukari"));
                if (sira < son)
                    m.addAction(QStringLiteral("Aşağı taşı"), ben, [ben, sid, sira] {
                         ben->sirala(sid, sira + 1);
                     })->setObjectName(QStringLiteral("asagi"));
                m.addSeparator();
                m.addAction(QStringLiteral("Sil"), ben, [ben, sid] {
                     ben->salonSil(sid);
                 })->setObjectName(QStringLiteral("sil"));
                m.exec(QCursor::pos());
            };
        auto *menuDugmesi = new KfIkonDugme(ayar);
        menuDugmesi->setObjectName(QStringLiteral("kafe-yonetim-salon-menu-%1").arg(s.id));
        sd->addWidget(menuDugmesi);
        dizi->addWidget(satir);
    }
    dizi->addStretch(1);
    auto *alt = new QLabel(QStringLiteral(
        "Sürükleyerek ya da satırdaki menüden sıralayın; Kasa'daki salon sekmeleri bu sırayla görünür."));
    alt->setWordWrap(true);
    alt->setFont(dpxYazi(12));
    QPalette renkler = alt->palette();
    renkler.setColor(QPalette::WindowText, kfRenk(KfPalet::silik));
    alt->setPalette(renkler);
    dizi->addWidget(alt);
    return kutu;
}

// Builds the right side for the selected hall: its name and buttons, the badges, then the table
// cards or the empty notice. The optional is read directly, so a hall must be selected; ciz comes
// here only when the hall list is not empty.
QWidget *KafeSalonEkrani::masalar() {
    const KafeSalonYonetimDurumu &d = yonetim_->durum();
    const KafeSalon s = *d.seciliSalon();
    QPointer<KafeSalonEkrani> ben(this);
    auto *kutu = new QWidget;
    auto *dizi = dpxDikeyDuzen(kutu, 10);
    // The name with the buttons on one line, the badges wrapping under it: a narrow window cuts
    // nothing.
    auto *baslik = new QHBoxLayout;
    baslik->setSpacing(8);
    auto *rozetler = new QWidget;
    auto *rd = new SarmaliDuzen(6, 6, false, rozetler);
    rd->addWidget(new KfRozet({.metin = QStringLiteral("%1 masa").arg(s.masalar.size())}));
    rd->addWidget(new KfRozet({.metin = QStringLiteral("%1 kişilik").arg(KafeSalonYonetim::kapasite(s))}));
    if (!s.aciklama.isEmpty())
        rd->addWidget(new KfRozet({.metin = s.aciklama}));
    // Counts the tables that carry an open bill; the warning badge appears from one upwards, and
    // its tooltip tells why those cards have no working delete button.
    int acik = 0;
    for (const KafeMasa &m : s.masalar)
        acik += m.adisyon ? 1 : 0;
    if (acik > 0) {
        auto *r =
            new KfRozet({.metin = QStringLiteral("%1 masada açık adisyon").arg(acik), .ton = kfTonUyari});
        r->setToolTip(QStringLiteral("Açık adisyonlu masalar adisyon kapanana dek silinemez."));
        rd->addWidget(r);
    }
    baslik->addWidget(yazi(s.ad, 18, QFont::Bold, KfPalet::murekkep), 1);
    auto *toplu = new KfDugme({.etiket = QStringLiteral("Toplu ekle"),
                               .eylem = kfBagli(ben, &KafeSalonEkrani::toplu),
                               .tur = KfDugmeTuru::ikincil});
    toplu->setObjectName(QStringLiteral("kafe-masa-toplu"));
    auto *ekle = new KfDugme({.etiket = QStringLiteral("Masa ekle"), .simge = kArti, .eylem = [ben] {
                                  if (ben)
                                      ben->masaDuzenle(std::nullopt);
                              }});
    ekle->setObjectName(QStringLiteral("kafe-masa-ekle"));
    toplu->setEnabled(!d.islemde);
    ekle->setEnabled(!d.islemde);
    baslik->addWidget(toplu);
    baslik->addWidget(ekle);
    dizi->addLayout(baslik);
    dizi->addWidget(rozetler);
    if (s.masalar.isEmpty()) {
        auto *b = new KfDugme(
            {.etiket = QStringLiteral("Toplu masa ekle"), .eylem = kfBagli(ben, &KafeSalonEkrani::toplu)});
        b->setObjectName(QStringLiteral("kafe-masa-bos-toplu"));
        b->setEnabled(!d.islemde);
        dizi->addWidget(
            new KfBos(
                {.simge = kKare,
                 .baslik = QLatin1Char('"') + s.ad + QStringLiteral("\" salonunda masa yok"),
                 .aciklama = QStringLiteral("Masaları tek tek ekleyin ya da \"Toplu ekle\" ile bir seferde "
                                            "(ör. Masa 1–12) oluşturun."),
                 .eylem = b}),
            1);
        return kutu;
    }
    // Only the cards scroll; the name, the buttons and the badges stay in place above them. The
    // cards wrap to as many in a line as the width allows.
    auto *alan = dpxKaydirmaAlani();
    auto *izgara = new QWidget;
    auto *sd = new SarmaliDuzen(12, 12, false, izgara);
    for (const KafeMasa &m : s.masalar)
        sd->addWidget(masaKarti(m));
    alan->setWidget(izgara);
    dizi->addWidget(alan, 1);
    return kutu;
}

QWidget *KafeSalonEkrani::masaKarti(const KafeMasa &m) {
    const bool islemde = yonetim_->durum().islemde;
    QPointer<KafeSalonEkrani> ben(this);
    // The callbacks take the id alone: m belongs to the copy of the hall in masalar(), which is
    // gone once the body is built.
    const qint64 mid = m.id;
    // A click on the card opens the same editor as the pencil button below. During a write the
    // empty callback makes the whole card inert.
    auto *kart =
        new Kutu(KfTon{KfPalet::beyaz, KfPalet::soluk, kfTonNotr.kenar}, 1,
                 islemde ? std::function<void()>() : kfBagli(ben, &KafeSalonEkrani::masaDuzenle, mid));
    kart->setObjectName(QStringLiteral("kafe-yonetim-masa-%1").arg(m.id));
    kart->setFixedSize(200, 128);
    auto *d = dpxDikeyDuzen(kart, 4, {12, 10, 8, 8});
    auto *ust = new QHBoxLayout;
    auto *ad = yazi(m.ad, 15, QFont::Bold, KfPalet::murekkep);
    ust->addWidget(ad, 1);
    if (!m.kod.isEmpty()) {
        auto *r = new KfRozet({.metin = m.kod, .simge = Ikon{0x23}});
        r->setToolTip(QStringLiteral("Masa kodu"));
        ust->addWidget(r, 0, Qt::AlignTop);
    }
    d->addLayout(ust);
    // A capacity below 1 counts as not given: 4 shows "4 kişi", 0 shows "Kapasite yok".
    d->addWidget(
        yazi(m.kapasite >= 1 ? QStringLiteral("%1 kişi").arg(m.kapasite) : QStringLiteral("Kapasite yok"),
             12.5, QFont::Normal, KfPalet::soluk));
    if (m.adisyon) {
        auto *a = yazi(QStringLiteral("Açık adisyon"), 12.5, QFont::DemiBold, kfTonUyari.on);
        a->setToolTip(QStringLiteral("Açık adisyon var: kapanana dek silinemez"));
        d->addWidget(a);
    }
    d->addStretch(1);
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    auto *duzenle = new KfIkonDugme(
        {.simge = kKalem,
         .ipucu = QStringLiteral("Düzenle"),
         .eylem = islemde ? std::function<void()>() : kfBagli(ben, &KafeSalonEkrani::masaDuzenle, mid)});
    duzenle->setObjectName(QStringLiteral("kafe-yonetim-masa-duzenle-%1").arg(m.id));
    // A table with an open bill cannot be deleted. The button stays visible but gets no action,
    // and its tooltip gives the reason; a running write takes the action away as well, with the
    // usual tooltip.
    const bool silinemez = bool(m.adisyon);
    auto *sil = new KfIkonDugme(
        {.simge = kCop,
         .ipucu = silinemez ? QStringLiteral("Açık adisyonlu masa silinemez") : QStringLiteral("Sil"),
         .eylem =
             islemde || silinemez ? std::function<void()>() : kfBagli(ben, &KafeSalonEkrani::masaSil, mid),
         .renk = kfTonTehlike.on});
    sil->setObjectName(QStringLiteral("kafe-yonetim-masa-sil-%1").arg(m.id));
    alt->addWidget(duzenle);
    alt->addWidget(sil);
    d->addLayout(alt);
    return kart;
}

// baslik names the action that failed, and the line under it is the text kfHataMetni makes from
// the exception.
void KafeSalonEkrani::hataBildir(const QString &baslik, std::exception_ptr hata) {
    dpxBildirim(this, baslik, {.alt = kfHataMetni(hata), .hata = true});
}

// Adds a hall when salonId is empty, otherwise renames that hall. Both ways share one text window;
// renaming starts with the present name, adding starts empty with suggested names.
QCoro::Task<> KafeSalonEkrani::salonAdi(std::optional<qint64> salonId) {
    QPointer<KafeSalonEkrani> ben(this);
    QString ilk;
    QStringList oneriler;
    if (salonId) {
        for (const KafeSalon &s : yonetim_->durum().salonlar)
            if (s.id == *salonId)
                ilk = s.ad;
    } else {
        for (const char *o : {"İç Salon", "Bahçe", "Teras", "Üst Kat", "Bar"}) {
            const QString ad = QString::fromUtf8(o);
            bool var = false;
            // Suggestions leave out names already in use, compared exactly. With the halls "Bahçe"
            // and "bar", the window offers "İç Salon", "Teras", "Üst Kat" and "Bar".
            for (const KafeSalon &s : yonetim_->durum().salonlar)
                var = var || s.ad == ad;
            if (!var)
                oneriler << ad;
        }
    }
    const QString altBaslik =
        salonId ? QString() : QStringLiteral("Masaları gruplayan alan (kat, bölüm, bahçe…).");
    const QString baslik = salonId ? QStringLiteral("Salonu yeniden adlandır") : QStringLiteral("Yeni salon");
    const std::optional<QString> ad = co_await kfMetinIste(this, altBaslik, ilk, baslik, oneriler);
    // The screen may have been deleted while the window was open, so ben is tested before any
    // member is used again. An empty answer means there is no name to save.
    if (!ben || !ad)
        co_return;
    QCoro::Task<> yazma = yonetim_->salonKaydet(salonId, *ad);
    QString hataBasligi = QStringLiteral("Kaydedilemedi");
    co_await bildirerek(std::move(hataBasligi), std::move(yazma));
}

// Moves a hall to the index yeniYer and saves the new order. Drops and the row menu both come
// here, with indices taken from the last drawing, so everything is checked again against the
// present state.
QCoro::Task<> KafeSalonEkrani::sirala(qint64 salonId, int yeniYer) {
    QPointer<KafeSalonEkrani> ben(this);
    // A write may have started between the drawing of the rows and the drop.
    if (yonetim_->durum().islemde)
        co_return;
    // The new order is made on a copy. The manager's own list is not changed here; the rows move
    // when the manager reports its new state.
    QList<KafeSalon> l = yonetim_->durum().salonlar;
    qsizetype eski = -1;
    for (qsizetype i = 0; i < l.size(); ++i)
        if (l.at(i).id == salonId)
            eski = i;
    // Nothing is written for a hall that is no longer in the list, a place outside it, or a hall
    // dropped on its own row.
    if (eski < 0 || yeniYer < 0 || yeniYer >= l.size() || yeniYer == eski)
        co_return;
    // yeniYer is the hall's index in the finished list. In A, B, C, D moving index 3 to 1 gives A,
    // D, B, C.
    l.move(eski, yeniYer);
    QCoro::Task<> yazma = yonetim_->salonSirala(l);
    QString hataBasligi = QStringLiteral("Sıra kaydedilemedi");
    co_await bildirerek(std::move(hataBasligi), std::move(yazma));
}

// Waits for a write and turns its failure into a notice titled baslik; the hall and single table
// writes end here. yanitiBekle hands the exception back as a value, so hata is null after a
// success and nothing is shown. The title is taken by value to stay alive in the coroutine while
// it waits.
QCoro::Task<> KafeSalonEkrani::bildirerek(QString baslik, QCoro::Task<> yazma) {
    QPointer<KafeSalonEkrani> ben(this);
    QCoro::Task<IstekYaniti<void>> gorev = yanitiBekle(std::move(yazma));
    const auto [hata] = co_await std::move(gorev);
    // If the screen was closed during the write, there is no place left for the notice and the
    // failure is dropped.
    if (ben && hata)
        ben->hataBildir(baslik, hata);
}

// The one question for deleting a hall or a table; the caller gives the name for the title and a
// text with the consequences. Both are taken by value, as the question stays open across a
// suspension.
QCoro::Task<bool> KafeSalonEkrani::silinsinMi(QString ad, QString metin) {
    const QString baslik = QLatin1Char('"') + ad + QStringLiteral("\" silinsin mi?");
    const QString sil = QStringLiteral("Sil");
    const Ikon ikon;
    const bool onay = co_await kfOnayIste(this, baslik, metin, sil, ikon, true);
    co_return onay;
}

QCoro::Task<> KafeSalonEkrani::salonSil(qint64 salonId) {
    QPointer<KafeSalonEkrani> ben(this);
    // A copy, since the list may be reloaded while the question is open. A hall that has already
    // gone ends the call before anything is asked.
    std::optional<KafeSalon> s;
    for (const KafeSalon &e : yonetim_->durum().salonlar)
        if (e.id == salonId)
            s = e;
    if (!s)
        co_return;
    // The number of tables comes from that copy. Open bills are not counted in this method: the
    // text tells the rule, and a write that fails is reported under "Silinemedi".
    const QString metin =
        s->masalar.isEmpty()
            ? QStringLiteral("Boş salon kaldırılır.")
            : QStringLiteral("Salondaki %1 masa da kaldırılır (QR kodları pasif olur). Açık adisyonlu "
                             "masası olan salon silinemez.")
                  .arg(s->masalar.size());
    const QString ad = s->ad;
    const bool onay = co_await silinsinMi(ad, metin);
    if (!ben || !onay)
        co_return;
    QCoro::Task<> yazma = yonetim_->salonSil(salonId);
    QString hataBasligi = QStringLiteral("Silinemedi");
    co_await bildirerek(std::move(hataBasligi), std::move(yazma));
}

// Edits the table masaId, or adds one when it is empty. The hall is copied before the window
// opens, so the save goes to the hall that was selected then, even if another one is selected in
// the meantime.
QCoro::Task<> KafeSalonEkrani::masaDuzenle(std::optional<qint64> masaId) {
    QPointer<KafeSalonEkrani> ben(this);
    const std::optional<KafeSalon> s = yonetim_->durum().seciliSalon();
    if (!s)
        co_return;
    std::optional<KafeMasa> masa;
    for (const KafeMasa &m : s->masalar)
        if (masaId && m.id == *masaId)
            masa = m;
    const qint64 sonraki = KafeSalonYonetim::sonrakiNo(*s);
    const std::optional<KafeMasaGirdisi> g = co_await kafeMasaPenceresiAc(this, masa, sonraki, s->ad);
    if (!ben || !g)
        co_return;
    // The id decides between the two writes: an existing table passes its own, a new one passes
    // none.
    const std::optional<qint64> id = masa ? std::optional(masa->id) : std::nullopt;
    QCoro::Task<> yazma = yonetim_->masaKaydet(s->id, id, g->ad, g->kod, g->kapasite);
    QString hataBasligi = QStringLiteral("Kaydedilemedi");
    co_await bildirerek(std::move(hataBasligi), std::move(yazma));
}

QCoro::Task<> KafeSalonEkrani::masaSil(qint64 masaId) {
    QPointer<KafeSalonEkrani> ben(this);
    // The name is looked up only for the question's title; the delete itself goes by masaId.
    QString ad;
    if (const auto s = yonetim_->durum().seciliSalon())
        for (const KafeMasa &m : s->masalar)
            if (m.id == masaId)
                ad = m.ad;
    const QString metin = QStringLiteral("Masanın QR kodu da pasif olur. Geçmiş adisyonlar korunur.");
    const bool onay = co_await silinsinMi(ad, metin);
    if (!ben || !onay)
        co_return;
    QCoro::Task<> yazma = yonetim_->masaSil(masaId);
    QString hataBasligi = QStringLiteral("Silinemedi");
    co_await bildirerek(std::move(hataBasligi), std::move(yazma));
}

// Adds a run of tables to the selected hall in one go, from a count, a prefix, a first number and
// a capacity asked in a window.
QCoro::Task<> KafeSalonEkrani::toplu() {
    QPointer<KafeSalonEkrani> ben(this);
    const std::optional<KafeSalon> s = yonetim_->durum().seciliSalon();
    if (!s)
        co_return;
    const KafeSalon salon = *s;
    // Lets the window ask for the next number again for whatever prefix is typed. It holds its own
    // copy of the hall, so the answers rest on the tables known when the window opened.
    std::function<qint64(QString)> sonraki = [salon](QString onek) {
        return KafeSalonYonetim::sonrakiNo(salon, onek);
    };
    const qint64 bas = KafeSalonYonetim::sonrakiNo(salon);
    const std::optional<KafeTopluMasaGirdisi> g =
        co_await kafeTopluMasaPenceresiAc(this, bas, salon.ad, sonraki);
    if (!ben || !g)
        co_return;
    KafeSalonYonetim *y = yonetim_;
    // Does not go through bildirerek, because the success notice needs the number of added tables,
    // which IstekYaniti<int> carries beside the failure.
    QCoro::Task<IstekYaniti<int>> gorev =
        yanitiBekle(y->topluEkle(salon.id, g->adet, g->onek, g->baslangic, g->kapasite));
    const auto [eklenen, hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    // eklenen is read only when there is no failure. The failure's title says that the adding
    // stopped part way, and no count is given then.
    if (hata)
        ben->hataBildir(QStringLiteral("Toplu ekleme yarıda kaldı"), hata);
    else
        dpxBildirim(ben, QStringLiteral("%1 masa eklendi.").arg(*eklenen));
}

} // namespace tarvix
