/*
 * Shows one company's template list as cards and runs the writes started from them. The list read
 * from kListe is held by akis_, and ciz() turns it into the heading and the cards, building cards
 * again only when the data version has moved. Most card actions are coroutines: they take a copy
 * of the card, may ask a question, wrap the request in a SzAkis::Yazma and await calistir(). The
 * screen can be destroyed during an await, so code that needs it afterwards tests a QPointer
 * first. Ready-made designs have no usable id, so they are added to the company before the studio
 * can open them.
 */
#include "app/ekranlar/teklif/ek/sablon_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/teklif/ek/sablon_penceresi.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_cerceve.h"
#include "app/ekranlar/teklif/ek/sz_girdiler.h"
#include "app/ekranlar/teklif/ek/sz_yazmalar.h"
#include "app/ekranlar/teklif/ek/tkl_olusturmalar.h"
#include "app/ekranlar/teklif/pdf/teklif_pdf_goruntuleyici.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// kartKur() takes 28 from this, twice the 14 px side margin of the card's inner layout, to find
// the room for the buttons. A change to those margins has to change that subtraction too.
constexpr int kKartGenisligi = 340;
const QString kListe = QStringLiteral("/teklif-ek/sablon/liste");
const QString kKaydet = QStringLiteral("/teklif-ek/sablon/kaydet");

QString m(const Json &j, const char *a) {
    return azS(azAlan(j, a));
}
qint64 n(const Json &j, const char *a) {
    return azI(azAlan(j, a));
}

using sz::etiket;

// The card's band in its type's colour.
class Bant : public QWidget {
public:
    // Only the height is fixed. The width comes from the card's outer layout, whose side margins
    // are 0, so the band runs from edge to edge.
    explicit Bant(QRgb renk) : renk_(renk) { setFixedHeight(6); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), QColor::fromRgba(renk_));
    }

private:
    QRgb renk_;
};

// A design added to the company: the new template's id for the studio, the server's message.
QCoro::Task<QString> ekleIc(SzYazmalar *yazmalar, QString niyet, Json govde, std::shared_ptr<qint64> yeniId) {
    // The coroutine's result is the message text, so the new id leaves through yeniId. It is
    // written only after the awaited write returns; if that throws, the caller still finds its
    // starting 0. niyet and govde are taken by value so that the coroutine's own frame holds them
    // across the await.
    const Json zarf = co_await yazmalar->yaz(niyet, kKaydet, std::move(govde), false);
    *yeniId = azI(azAlan(azAlan(zarf, "data"), "id"));
    co_return szSunucuMesaji(zarf);
}

} // namespace

// kartKur() appends this key to its object names: a stored template with id 7 gives "sbl-kart-7",
// a ready-made design with kod "abc" gives "sbl-kart-abc".
QString TeklifSablonEkrani::anahtar(const Json &kart) {
    return hazirMi(kart) ? m(kart, "kod") : QString::number(n(kart, "id"));
}

// The id alone decides, not a flag in the card: 0 or a negative id is a ready-made design, 1 and
// above a stored template. The key, the set of buttons and the preview query all rest on this one
// test.
bool TeklifSablonEkrani::hazirMi(const Json &kart) {
    return n(kart, "id") < 1;
}

// Codes are matched exactly. A type not listed here gets the neutral grey, so its card can still
// be drawn.
QRgb TeklifSablonEkrani::turRengi(const QString &t) {
    if (t == u"urun_teklifi")
        return Tema::TeklifDurumu::potansiyel;
    if (t == u"hizmet_teklifi")
        return mavi600;
    if (t == u"karma_teklif")
        return mor600;
    if (t == u"proje_teklifi")
        return turkuaz600;
    if (t == u"sozlesme")
        return zumrut700;
    return kul500;
}

// The order matters: the frame is given akis_, and ciz() uses both, so the flow comes first, the
// frame second and the start last. The reading lambda captures this and looks akis_ up when it
// runs, because the member has no value yet while its own constructor call is being prepared.
TeklifSablonEkrani::TeklifSablonEkrani(Kapsayici &oturum, QWidget *ust) : QWidget(ust), oturum_(oturum) {
    setObjectName(QStringLiteral("TeklifSablonEkrani"));
    akis_ = new SzAkis(this, oturum, [this]() { return akis_->veriGetir(kListe); });
    cerceve_ = new SzCerceve(
        akis_,
        [this] {
            // icerik_ stays null until the frame runs this builder, which is why ciz() tests it
            // before touching the cards. The introduction is added first, and kartlariKur()
            // appends the cards below it.
            icerik_ = new QWidget;
            auto *d = dpxDikeyDuzen(icerik_, 12);
            QLabel *giris = etiket(
                QStringLiteral(
                    "Bir şablon belgeye uygulandığında belgeye kopyalanır; şablonu sonradan değiştirmek "
                    "geçmiş belgelerin görünümünü bozmaz. Düzenle şablonu Stüdyo'da açar; henüz "
                    "firmanızda olmayan bir tasarımda kopyası açılır. Varsayılan, o belge türünde yeni "
                    "tekliflerin şablonunu seçer."),
                12.8, gri500);
            giris->setWordWrap(true);
            d->addWidget(giris);
            return icerik_;
        },
        this);
    szEkraniBaslat(this, cerceve_, akis_, [this] { ciz(); });
}

bool TeklifSablonEkrani::duzenlenebilir() const {
    return akis_->izin("edit");
}

// The heading and the frame are brought up to date even when there is no data yet; only the cards
// need both icerik_ and a list that has been read.
void TeklifSablonEkrani::ciz() {
    basligiKur();
    cerceve_->guncelle();
    if (!icerik_ || !akis_->veri())
        return;
    // The buttons follow the busy flag; the cards are made again only for new data.
    if (cizilen_ != akis_->veriSurumu()) {
        // cizilen_ is the data version the cards were last built from, and -1 before the first
        // build. With version 3 drawn, another ciz() at version 3 takes the other branch and keeps
        // the widgets; version 4 builds them again.
        cizilen_ = akis_->veriSurumu();
        kartlariKur();
    } else if (kartlar_) {
        // findChildren searches every depth, so it reaches the buttons nested inside the cards
        // without a list of them being kept.
        for (DpxDugme *d : kartlar_->findChildren<DpxDugme *>())
            d->setEnabled(!akis_->mesgul());
        for (DpxAnahtar *a : kartlar_->findChildren<DpxAnahtar *>())
            a->setKilitli(akis_->mesgul());
    }
}

void TeklifSablonEkrani::basligiKur() {
    // The heading depends only on the edit right, reduced to 1 or 0. baslikIzi_ remembers the
    // value last drawn, so repeated calls from ciz() leave an existing heading alone, and a right
    // gained or lost swaps it for one with or without "Yeni Şablon".
    const int iz = duzenlenebilir() ? 1 : 0;
    if (cerceve_->baslik() && iz == baslikIzi_)
        return;
    baslikIzi_ = iz;
    QList<QWidget *> eylemler;
    SzSorular *s = &akis_->sorular();
    auto *teklifler =
        new DpxDugme({.etiket = QStringLiteral("Teklifler"), .simge = Ikon{0xf573}, .eylem = [s] {
                          s->git(QStringLiteral("/teklif/teklifler"));
                      }});
    teklifler->setObjectName(QStringLiteral("sbl-teklifler"));
    eylemler << teklifler;
    if (iz) {
        QPointer<TeklifSablonEkrani> ben = this;
        auto *yeni = new DpxDugme(
            {.etiket = QStringLiteral("Yeni Şablon"), .simge = Ikon{0x2b}, .birincil = true, .eylem = [ben] {
                 if (!ben)
                     return;
                 // A QCoro task starts at once and runs on after its handle is destroyed, so
                 // letting the local go does not stop the window. std::nullopt asks for a new
                 // template instead of an edit.
                 QCoro::Task<> is = ben->pencere(std::nullopt);
                 Q_UNUSED(is);
             }});
        yeni->setObjectName(QStringLiteral("sbl-yeni"));
        eylemler << yeni;
    }
    cerceve_->basligiAyarla(new DpxModulBaslik(
        {.simge = Ikon{0xf5c3},
         .baslik = QStringLiteral("Belge Şablonları"),
         .altBaslik = QStringLiteral("Teklif, hizmet teklifi ve sözleşme belgelerinin görünümü"),
         .eylemler = eylemler}));
}

// Needs akis_->veri() to be set, since it is dereferenced without a test; ciz() makes sure of that
// before calling.
void TeklifSablonEkrani::kartlariKur() {
    // The old cards go first. Both branches below then assign kartlar_, so the plain pointer does
    // not keep pointing at the removed widget.
    if (kartlar_)
        szKaldir(kartlar_);
    const Json &v = *akis_->veri();
    const QList<Json> kartlar = azL(azAlan(v, "kartlar"));
    if (kartlar.isEmpty()) {
        auto *bos =
            new DpxKart(new DpxBos({.simge = Ikon{0xf5c3}, .metin = QStringLiteral("Henüz şablon yok.")}));
        bos->setObjectName(QStringLiteral("sbl-bos"));
        kartlar_ = bos;
    } else {
        kartlar_ = new QWidget;
        auto *sar = new SarmaliDuzen(12, 12, false, kartlar_);
        sar->setContentsMargins(0, 0, 0, 0);
        const bool duzenler = duzenlenebilir();
        for (const Json &k : kartlar)
            sar->addWidget(kartKur(k, duzenler));
    }
    icerik_->layout()->addWidget(kartlar_);
}

// Builds one card from the top down: band, name with type pill, badges, description, usage line,
// buttons. The buttons take the busy state of this moment; later changes reach them through ciz(),
// which finds them under kartlar_.
QWidget *TeklifSablonEkrani::kartKur(const Json &kart, bool duzenler) {
    const QString a = anahtar(kart);
    const bool hazir = hazirMi(kart);
    // Anything other than 1 counts as archived, which adds the badge, fades the card and puts the
    // switch in its off position.
    const bool aktif = n(kart, "aktif") == 1;
    const bool varsayilan = n(kart, "varsayilan") == 1;
    const QRgb renk = turRengi(m(kart, "belge_turu"));
    const bool mesgul = akis_->mesgul();

    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 8, {0, 0, 0, 14});
    dizi->addWidget(new Bant(renk));
    auto *ic = dpxDikeyDuzen(nullptr, 6, {14, 4, 14, 0});
    auto *ust = new QHBoxLayout;
    QLabel *ad = etiket(m(kart, "ad"), 14, gri900, QFont::Bold);
    ad->setWordWrap(true);
    ust->addWidget(ad, 1);
    ust->addWidget(new DpxPill(m(kart, "tur_etiket"), QColor::fromRgba(renk), QColor::fromRgba(beyaz)), 0,
                   Qt::AlignTop);
    ic->addLayout(ust);
    // The badge row is made only when it has a badge, so an active template that is not the
    // default has no empty row with its spacing.
    if (varsayilan || !aktif) {
        auto *rozetler = new QHBoxLayout;
        if (varsayilan)
            rozetler->addWidget(new DpxPill(QStringLiteral("Varsayılan"), QColor::fromRgba(amber100),
                                            QColor::fromRgba(amber700), Ikon{0xf005}));
        if (!aktif)
            rozetler->addWidget(
                new DpxPill(QStringLiteral("Arşivli"), QColor::fromRgba(gri100), QColor::fromRgba(gri600)));
        rozetler->addStretch(1);
        ic->addLayout(rozetler);
    }
    if (const QString aciklama = m(kart, "aciklama"); !aciklama.isEmpty()) {
        QLabel *l = etiket(aciklama, 12.8, gri600);
        l->setWordWrap(true);
        ic->addWidget(l);
    }
    // These figures belong to a stored template. A kullanim_sayisi of 5 and a version_no of 3 give
    // "5 belgede" on the left and, on the right, "v3 · " followed by the first ten characters of
    // the text azTarih returns.
    if (!hazir) {
        auto *alt = new QHBoxLayout;
        alt->addWidget(
            etiket(QString::number(n(kart, "kullanim_sayisi")) + QStringLiteral(" belgede"), 11.2, gri500));
        alt->addStretch(1);
        alt->addWidget(etiket(QStringLiteral("v") + QString::number(n(kart, "version_no")) +
                                  QStringLiteral(" · ") + azTarih(m(kart, "guncelleme")).left(10),
                              11.2, gri500));
        ic->addLayout(alt);
    }

    auto *dugmeler = new QWidget;
    auto *sar = new SarmaliDuzen(6, 6, false, dugmeler);
    sar->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    sar->setContentsMargins(0, 4, 0, 0);
    QPointer<TeklifSablonEkrani> ben = this;
    // Captures kartKur()'s locals by reference, so it may be called only while kartKur() runs. The
    // call order is the button order. The actions passed in capture kart by value: they run long
    // after this call, when the list the reference pointed into may have been replaced.
    const auto dugme = [&](const QString &onek, const QString &etiketi, Ikon simge, bool birincil,
                           std::function<QCoro::Task<>(TeklifSablonEkrani *)> is) {
        auto *d = new DpxDugme({.etiket = etiketi,
                                .simge = simge,
                                .birincil = birincil,
                                .eylem = szEylem(ben, is),
                                .ic = QMargins(10, 5, 10, 5)});
        d->setObjectName(onek + a);
        d->setEnabled(!mesgul);
        sar->addWidget(d);
    };
    dugme(QStringLiteral("sbl-oniz-"), QStringLiteral("Önizle"), Ikon{0xf06e}, false,
          [kart](TeklifSablonEkrani *e) { return e->onizle(kart); });
    // Both buttons add the design through the same write; the flag only decides whether the studio
    // opens on the new copy afterwards. A design has no id of its own for the studio to open.
    if (duzenler && hazir) {
        dugme(QStringLiteral("sbl-ekle-"), QStringLiteral("Firmaya Ekle"), Ikon{0x2b}, false,
              [kart](TeklifSablonEkrani *e) { return e->firmayaEkle(kart, false); });
        dugme(QStringLiteral("sbl-studyo-"), QStringLiteral("Düzenle"), Ikon{0xf044}, true,
              [kart](TeklifSablonEkrani *e) { return e->firmayaEkle(kart, true); });
    }
    if (duzenler && !hazir) {
        // Offered only where it would change something and the template is in use: neither on the
        // present default nor on an archived template.
        if (aktif && !varsayilan)
            dugme(QStringLiteral("sbl-varsayilan-"), QStringLiteral("Varsayılan"), Ikon{0xf005}, false,
                  [kart](TeklifSablonEkrani *e) { return e->varsayilanYap(kart); });
        const qint64 id = n(kart, "id");
        // Made by hand because studyoAc() returns void, while the helper above takes an action
        // that returns a task. It needs only the id, so the card is not copied.
        auto *studyo = new DpxDugme({.etiket = QStringLiteral("Düzenle"),
                                     .simge = Ikon{0xf044},
                                     .birincil = true,
                                     .eylem =
                                         [ben, id] {
                                             if (ben)
                                                 ben->studyoAc(id);
                                         },
                                     .ic = QMargins(10, 5, 10, 5)});
        studyo->setObjectName(QStringLiteral("sbl-studyo-") + a);
        studyo->setEnabled(!mesgul);
        sar->addWidget(studyo);
        dugme(QStringLiteral("sbl-bilgi-"), QStringLiteral("Bilgiler"), Ikon{0xf05a}, false,
              [kart](TeklifSablonEkrani *e) { return e->pencere(kart); });
        dugme(QStringLiteral("sbl-kopya-"), QStringLiteral("Kopyala"), Ikon{0xf0c5}, false,
              [kart](TeklifSablonEkrani *e) { return e->kopyala(kart); });
        // The callback receives the position the user has just chosen, before anything is saved.
        // durumDegistir() asks first and has the cards rebuilt if the answer is no.
        auto *anahtar_ = new DpxAnahtar(aktif, [ben, kart](bool acik) {
            if (!ben)
                return;
            QCoro::Task<> t = ben->durumDegistir(kart, acik);
            Q_UNUSED(t);
        });
        anahtar_->setObjectName(QStringLiteral("sbl-durum-") + a);
        anahtar_->setToolTip(aktif ? QStringLiteral("Aktif: kapatmak arşivler")
                                   : QStringLiteral("Arşivli: açmak arşivden çıkarır"));
        anahtar_->setKilitli(mesgul);
        sar->addWidget(anahtar_);
    }
    // The card's width is fixed, so the wrapped rows of buttons are known now: their room is kept.
    const int ici = kKartGenisligi - 28;
    // 340 - 28 leaves 312 for the rows. The height is asked for after the last addWidget, because
    // it covers only the items already in the layout; a button added below this point would not be
    // counted in the fixed height.
    dugmeler->setFixedWidth(ici);
    dugmeler->setFixedHeight(sar->heightForWidth(ici));
    ic->addWidget(dugmeler);
    dizi->addLayout(ic);
    dizi->addStretch(1);

    auto *k = new DpxKart(govde);
    k->setObjectName(QStringLiteral("sbl-kart-") + a);
    k->setFixedWidth(kKartGenisligi);
    if (!aktif) {
        // The effect changes only how the card is painted. Its buttons still take clicks, which an
        // archived card needs, as its switch is the way back out of the archive. setGraphicsEffect
        // hands the effect over to the card.
        auto *soluk = new QGraphicsOpacityEffect(k);
        soluk->setOpacity(0.6);
        k->setGraphicsEffect(soluk);
    }
    return k;
}

QCoro::Task<> TeklifSablonEkrani::firmayaEkle(Json kart, bool studyo) {
    if (akis_->mesgul())
        co_return;
    QPointer<TeklifSablonEkrani> ben = this;
    // Error text here means the shown list may be older than the company's templates, so the add
    // stops before any request is made.
    if (akis_->hataMetni()) {
        co_await akis_->sorular().hata(
            this, QStringLiteral("Liste güncel değil"),
            QStringLiteral("Önce listeyi yenileyin; şablon zaten eklenmiş olabilir."));
        co_return;
    }
    const Json govde{{"kaynak_kod", m(kart, "kod").toStdString()},
                     {"belge_turu", m(kart, "belge_turu").toStdString()},
                     {"ad", m(kart, "ad").toStdString()},
                     {"aciklama", m(kart, "aciklama").toStdString()}};
    SzYazmalar *yazmalar = &szYazmalar(oturum_);
    // The intent key is made from the design's code: kod "abc" gives "sablon:ekle:abc". Pressing
    // the same design again yields the same key, and another design gets a different one.
    const QString niyet = QStringLiteral("sablon:ekle:") + m(kart, "kod");
    // Shared between this frame and the write, so the number stays valid whichever of the two ends
    // first. 0 stands for no id received.
    auto yeniId = std::make_shared<qint64>(0);
    // A plain lambda that returns ekleIc()'s task, not a coroutine itself. Captures of a coroutine
    // lambda live in the lambda object and would be lost with it; here they are copied into the
    // parameters of ekleIc().
    SzAkis::Yazma yazma = [yazmalar, niyet, govde, yeniId]() -> QCoro::Task<QString> {
        return ekleIc(yazmalar, niyet, govde, yeniId);
    };
    co_await akis_->calistir(std::move(yazma));
    // After the await the screen may be gone, so ben is tested before it is used. The id is above
    // 0 only if the write returned one, so a failed add does not open the studio.
    if (ben && studyo && *yeniId > 0)
        ben->studyoAc(*yeniId);
}

QCoro::Task<> TeklifSablonEkrani::kopyala(Json kart) {
    TeklifIstemci *istemci = &akis_->istemci();
    const Json g{{"id", n(kart, "id")}};
    // Captures the client and the body, not the screen, so the request itself does not depend on
    // this widget still existing.
    SzAkis::Yazma yazma = [istemci, g]() {
        return SzAkis::postMesaji(istemci, QStringLiteral("/teklif-ek/sablon/kopyala"), g);
    };
    co_await akis_->calistir(std::move(yazma));
}

QCoro::Task<> TeklifSablonEkrani::varsayilanYap(Json kart) {
    if (akis_->mesgul())
        co_return;
    QPointer<TeklifSablonEkrani> ben = this;
    // Copied out of the questions object so that the callable lives in this coroutine's frame for
    // as long as the question is open.
    auto onay = akis_->sorular().onay;
    const QString metin = m(kart, "tur_etiket") + QStringLiteral(" türünde yeni belgeler \"") +
                          m(kart, "ad") + QStringLiteral("\" şablonuyla başlar.");
    const QStringList bos;
    const bool tamam = co_await onay(this, QStringLiteral("Varsayılan şablon değişsin mi?"),
                                     QStringLiteral("Varsayılan yap"), metin, bos, false);
    // ben is tested before akis_ is touched below: the screen can close while the question is
    // open, and this would then point at a destroyed object.
    if (!ben || !tamam)
        co_return;
    TeklifIstemci *istemci = &akis_->istemci();
    const Json g{{"id", n(kart, "id")}};
    SzAkis::Yazma yazma = [istemci, g]() {
        return SzAkis::postMesaji(istemci, QStringLiteral("/teklif-ek/sablon/varsayilan"), g);
    };
    co_await akis_->calistir(std::move(yazma));
}

QCoro::Task<> TeklifSablonEkrani::durumDegistir(Json kart, bool aktif) {
    QPointer<TeklifSablonEkrani> ben = this;
    if (akis_->mesgul()) {
        ciz();
        co_return;
    }
    auto onay = akis_->sorular().onay;
    const QStringList bos;
    const bool tamam =
        aktif
            ? co_await onay(this, QStringLiteral("Şablon arşivden çıkarılsın mı?"),
                            QStringLiteral("Arşivden çıkar"),
                            u'"' + m(kart, "ad") + QStringLiteral("\" yeniden belgelerde seçilebilir olur."),
                            bos, false)
            : co_await onay(this, QStringLiteral("Şablon arşivlensin mi?"), QStringLiteral("Arşivle"),
                            QStringLiteral("Bu şablonla üretilmiş belgeler etkilenmez."), bos, true);
    // Tested apart from tamam, because a refusal still has work to do on the screen: the switch
    // has already moved and must be put back.
    if (!ben)
        co_return;
    if (!tamam) {
        // The switch shows the state of the last list again.
        ben->cizilen_ = -1;
        // The data version has not changed, so without the -1 above ciz() would only set the lock
        // on the existing switches and leave this one in the refused position.
        ben->ciz();
        co_return;
    }
    TeklifIstemci *istemci = &akis_->istemci();
    // Restoring goes through the ordinary save, so the body repeats the card's own name,
    // description and type beside the id. Archiving has its own route and needs the id alone: for
    // template 7, {"id": 7}.
    const Json g = aktif ? Json{{"id", n(kart, "id")},
                                {"ad", m(kart, "ad").toStdString()},
                                {"aciklama", m(kart, "aciklama").toStdString()},
                                {"belge_turu", m(kart, "belge_turu").toStdString()}}
                         : Json{{"id", n(kart, "id")}};
    const QString yol = aktif ? kKaydet : QStringLiteral("/teklif-ek/sablon/arsivle");
    SzAkis::Yazma yazma = [istemci, yol, g]() {
        return SzAkis::postMesaji(istemci, yol, g);
    };
    co_await akis_->calistir(std::move(yazma));
}

QCoro::Task<> TeklifSablonEkrani::pencere(std::optional<Json> kart) {
    // The window's type and design choices come from the list, so it does not open before one has
    // been read.
    if (!akis_->veri())
        co_return;
    SzSorular *s = &akis_->sorular();
    QPointer<QWidget> ben = this;
    // Both lists are taken out before the window opens, so a list read again meanwhile does not
    // change the choices on offer.
    const QList<Json> turler = azL(azAlan(*akis_->veri(), "turler"));
    const QList<Json> hazirlar = azL(azAlan(*akis_->veri(), "hazirlar"));
    // A new template writes on its creating flow itself: read back before a second send, the
    // window held under the band while its outcome is open. An edit goes through the opener's save.
    const TanimOlusturma olusturma = kart ? TanimOlusturma{} : sablonOlusturmasi(oturum_);
    // pencereAc() supplies the save, which takes a route and a body. The window's own save takes a
    // body only, so the route is bound here.
    SzAkis::Pencere p = [ben, s, kart, turler, hazirlar, olusturma](SzAkis::Kayit kaydet) {
        return tklSablonPenceresiAc(
            ben, s, kart, turler, hazirlar,
            [kaydet](Json govde) { return kaydet(kKaydet, std::move(govde)); }, olusturma);
    };
    // A second guarded pointer, because ben is typed as a plain QWidget and the code after the
    // await needs akis_.
    QPointer<TeklifSablonEkrani> ekran = this;
    co_await akis_->pencereAc(std::move(p));
    // Closed while its outcome is open: the list shows whether it was saved.
    if (ekran && olusturma.akis && olusturma.akis->asama() == YazmaAsamasi::belirsiz)
        co_await ekran->akis_->tazeOku();
}

QCoro::Task<> TeklifSablonEkrani::onizle(Json kart) {
    const bool hazir = hazirMi(kart);
    const QString kod = m(kart, "kod");
    const qint64 id = n(kart, "id");
    TeklifIstemci *istemci = &akis_->istemci();
    // Exactly one key is sent: a ready-made design is named by kod, a stored template by id, such
    // as id=7. The browser address below makes the same choice; a kod "a b" becomes kod=a%20b
    // there.
    const TeklifIstemci::Sorgu sorgu{hazir ? std::pair{QStringLiteral("kod"), kod}
                                           : std::pair{QStringLiteral("id"), QString::number(id)}};
    std::function<QCoro::Task<QByteArray>()> yukle = [istemci, sorgu]() {
        return istemci->pdfGetir(QStringLiteral("/teklif-ek/sablon/onizleme-pdf"), {}, sorgu,
                                 std::chrono::seconds(360));
    };
    // The browser's address carries the code encoded as a query component.
    const QString tarayici =
        QStringLiteral("/teklif/sablon-onizleme?") +
        (hazir ? QStringLiteral("kod=") + QString::fromLatin1(QUrl::toPercentEncoding(kod))
               : QStringLiteral("id=") + QString::number(id));
    auto *alt = new QWidget;
    auto *dizi = dpxYatayDuzen(alt);
    dizi->addWidget(
        etiket(QStringLiteral("Örnek veri: son teklifiniz, yoksa temsili değerler"), 11.2, gri500), 1);
    // The button's action holds s and the finished address by value, so it uses neither this
    // coroutine's frame nor the screen.
    SzSorular *s = &akis_->sorular();
    auto *ac = new DpxDugme({.etiket = QStringLiteral("Tarayıcıda aç"),
                             .simge = Ikon{0xf35d},
                             .eylem = [s, tarayici] { s->siteyiAc(tarayici); },
                             .ic = QMargins(10, 5, 10, 5)});
    ac->setObjectName(QStringLiteral("sbl-tarayici"));
    dizi->addWidget(ac);
    co_await tklPdfPenceresi(this, oturum_, QStringLiteral("Sablon-") + (hazir ? kod : QString::number(id)),
                             m(kart, "ad") + QStringLiteral(": önizleme"), std::move(yukle), alt);
}

// Takes the id of a stored template: 7 opens "/teklif/tasarim?sablon=7". Callers with a ready-made
// design go through firmayaEkle() first to get one.
void TeklifSablonEkrani::studyoAc(qint64 id) {
    akis_->sorular().siteyiAc(QStringLiteral("/teklif/tasarim?sablon=") + QString::number(id));
}

} // namespace tarvix
