/*
 * Turns repeat rules into a month's draft plans: the rules go to the server for a preview, the
 * preview's rows are marked against the plans already there and can be thinned out, and the rows
 * left are sent as one save. TopluPlan is the body of the window and keeps what the user chose in
 * one DjTopluPlanDurumu; an edit changes that state first, then either ciz() builds the form again
 * or durumCiz() updates the parts that follow. Saves go through a write flow kept per client and
 * month, and a save whose answer was lost is looked up by topluBul(). The function at the end
 * joins body and frame and returns the month once the window closes with one.
 */
#include "app/ekranlar/dijital/plan/dijital_toplu_plan_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_bekleyen.h"
#include "app/ekranlar/dijital/dj_diyalog.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_secenekler.h"
#include "app/ekranlar/dijital/dj_yaniti.h"
#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/dijital/gonderi/dj_takvim_verisi.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"
#include "app/ekranlar/dijital/plan/dj_plan_ay_secici.h"
#include "app/ekranlar/dijital/plan/dj_plan_formu.h"
#include "app/ekranlar/dijital/plan/dj_plan_kabugu.h"
#include "app/ekranlar/dijital/plan/dj_plan_kontrolleri.h"
#include "app/ekranlar/dijital/plan/dj_toplu_plan_durumu.h"
#include "app/ekranlar/ortak/belirsiz_bant_bagi.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

using Akis = YazmaAkisi<DjKayit, DjHata>;
using Bagi = BelirsizBantBagi<DjKayit, DjHata>;
using TopluKaydi = FormKaydi<DjKayit, DjHata>;

constexpr Ikon kArti{0xf067}, kGoz{0xf06e}, kCikar{0xf00d}, kCop{0xf1f8}, kUyariSimgesi{0xf071};
constexpr QRgb kKirmizi = Tema::Palet::kirmizi600, kTuruncu = Tema::Palet::turuncu600,
               kAmber = Tema::Palet::amber600, kMavi = Tema::Palet::mavi600;

// The alpha given replaces the colour's own; it is not multiplied with it.
QColor soluk(QRgb renk, qreal alfa) {
    QColor c = QColor::fromRgba(renk);
    c.setAlphaF(alfa);
    return c;
}

// One colour gives both parts of the pill: the text in full strength and the ground at 12 percent
// of it.
DpxPill::Veri pill(const QString &metin, QRgb renk) {
    return {metin, soluk(renk, 0.12), QColor::fromRgba(renk), {}};
}

// Plain text is forced because client names and server messages pass through here: a "<" in them
// shows as typed instead of being read as markup. The colour is written with its alpha, which
// style sheets read as #AARRGGBB.
QLabel *etiket(const QString &metin, QRgb renk, qreal boyut = 12.5, QFont::Weight agirlik = QFont::Normal) {
    auto *l = new QLabel(metin);
    l->setTextFormat(Qt::PlainText);
    l->setFont(dpxYazi(boyut, agirlik));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(QColor::fromRgba(renk).name(QColor::HexArgb)));
    return l;
}

// The existing plans of the client, platform and month, for the marks.
QCoro::Task<QList<DjPlan>> mevcutOku(DijitalIstemci istemci, QString ay, qint64 cari, qint64 platform) {
    // The arguments sit by value in the coroutine's frame, so the request does not depend on the
    // window that asked for it still being open.
    co_return co_await istemci.planlar(ay, cari, platform);
}

// The read-back of a save whose answer was lost: the month's plans now hold, for each row's day and
// type, as many more than before the save as rows were sent: stored. None more: not stored. Any
// other count cannot tell.
QCoro::Task<std::optional<DjKayit>> topluBul(DijitalIstemci istemci, Json govde, Json ek,
                                             std::function<void(QList<DjPlan>)> okundu) {
    // The month comes from ek and the rest from the request body, both as kaydet() made them. A
    // field that is absent falls back to an empty text or 0 instead of throwing.
    const QString ay = QString::fromStdString(ek.value("ay", std::string()));
    const qint64 cari = govde.value("cari_id", qint64(0));
    const qint64 platform = govde.value("platform_id", qint64(0));
    const QList<DjPlan> planlar = co_await istemci.planlar(ay, cari, platform);
    // Handed on before the counts are judged, so the window's marks are fresh even when the
    // comparison below ends in a throw.
    if (okundu)
        okundu(planlar);
    const QHash<QString, int> simdi = DjTopluPlanDurumu::sayilar(planlar, cari, platform);
    // Rows of the same day and type share a key, so two such rows count as 2 and the month must
    // have grown by 2 there.
    QHash<QString, int> gonderilen;
    for (const Json &s : govde.value("satirlar", Json::array()))
        ++gonderilen[DjTopluPlanDurumu::satirAnahtari(DjTopluPlanSatiri::json(s))];
    const Json onceki = ek.value("onceki", Json::object());
    int artan = 0, artmayan = 0;
    for (auto it = gonderilen.cbegin(); it != gonderilen.cend(); ++it) {
        // A key that had no plan before the save is absent from onceki and counts as 0. With 1
        // before and 2 rows sent, 3 now gives a difference of 2 and counts as grown; 1 now gives 0
        // and counts as not grown; 2 now gives 1, which is neither, and throws.
        const int once = onceki.value(it.key().toStdString(), 0);
        const int fark = simdi.value(it.key()) - once;
        if (fark >= it.value())
            ++artan;
        else if (fark <= 0)
            ++artmayan;
        else
            throw DjHata(QStringLiteral("Kayıtların bir kısmı görünüyor; durum anlaşılamadı."), std::nullopt,
                         ApiErrorKind::unknown);
    }
    // Stored only when each key grew in full. The geri_okundu flag tells sonucuUygula() that this
    // result was found by reading, so that it leaves the window open instead of closing it.
    if (artan > 0 && artmayan == 0) {
        DjKayit k;
        k.veri = Json{{"eklenen", govde.value("satirlar", Json::array()).size()}, {"geri_okundu", true}};
        co_return k;
    }
    // An empty row list also ends here, since no key can have grown.
    if (artan == 0)
        co_return std::nullopt;
    // Reached when some keys grew in full and others not at all: neither "stored" nor "not stored"
    // would be true for the whole save.
    throw DjHata(QStringLiteral("Kayıtların bir kısmı görünüyor; durum anlaşılamadı."), std::nullopt,
                 ApiErrorKind::unknown);
}

// A white block with a light border, drawn rather than styled: a style sheet on it would restyle
// every row control under it.
class CerceveliKutu : public QWidget {
protected:
    // The rectangle is drawn in by half a pixel on each side because a pen of width 1 is centred
    // on its path; on the widget's edge, half of the line would be cut off.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(Tema::Palet::gri200), 1));
        p.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

// The small info dialog of the server's duplicate warning.
class BilgiPenceresi : public QWidget {
public:
    BilgiPenceresi(const QString &baslik, const QString &metin) {
        setFixedWidth(400);
        // A plain QWidget subclass does not paint a style sheet's background without this
        // attribute; the rounded white ground would be missing.
        setAttribute(Qt::WA_StyledBackground);
        setObjectName(QStringLiteral("djBilgiPenceresi"));
        // The rule is tied to the object name, so the background and the radius stay on the dialog
        // and do not pass down to its labels and button.
        setStyleSheet(QStringLiteral("#djBilgiPenceresi { background: %1; border-radius: 16px; }")
                          .arg(Tema::stilRengi(Tema::Palet::beyaz)));
        auto *d = dpxDikeyDuzen(this, 10, {24, 24, 24, 20});
        auto *simge = new QLabel;
        simge->setFixedSize(48, 48);
        simge->setAlignment(Qt::AlignCenter);
        simge->setFont(ikonYaziTipi(kUyariSimgesi.stil, 18));
        // The symbol is a single code point of the icon font set just above; in another font it
        // would not show as this icon.
        simge->setText(QString::fromUcs4(&kUyariSimgesi.kod, 1));
        simge->setStyleSheet(
            QStringLiteral("color: %1; background: %2; border-radius: 24px;")
                .arg(Tema::stilRengi(Tema::Palet::amber600), Tema::stilRengi(Tema::Palet::turuncu50)));
        d->addWidget(simge, 0, Qt::AlignHCenter);
        auto *b = etiket(baslik, Tema::Palet::gri900, 15, QFont::Bold);
        b->setAlignment(Qt::AlignCenter);
        b->setWordWrap(true);
        d->addWidget(b);
        auto *alt = etiket(QStringLiteral("Mükerrer uyarısı"), kAmber, 12, QFont::DemiBold);
        alt->setAlignment(Qt::AlignCenter);
        d->addWidget(alt);
        auto *m = etiket(metin, Tema::Palet::gri500);
        m->setAlignment(Qt::AlignCenter);
        m->setWordWrap(true);
        d->addWidget(m);
        auto *tamam = new DpxDugme({.etiket = QStringLiteral("Tamam"), .birincil = true, .eylem = [this] {
                                        dpxDiyalogKapat(this, true);
                                    }});
        tamam->setObjectName(QStringLiteral("tamam"));
        tamam->setFocusPolicy(Qt::StrongFocus);
        d->addWidget(tamam, 0, Qt::AlignHCenter);
        // The focus is asked for through the event loop, because during construction the button is
        // not yet in a shown window that could give it focus.
        QMetaObject::invokeMethod(tamam, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    }
};

// The window can close while a request or a question is pending, so the coroutines here check a
// QPointer to this object after a wait before they touch its state. Control values live in d_, not
// in the controls, which is why the form can be thrown away and rebuilt at any time.
class TopluPlan : public QWidget {
public:
    // Nothing is drawn yet: ciz() returns at once until kabukAyarla() has given the frame, even if
    // a provider signals before that. The write flow, in contrast, is made here, so its band
    // exists before the form does.
    TopluPlan(Kapsayici &oturum, DjTopluPlanDurumu durum, QWidget *ust = nullptr)
        : QWidget(ust), oturum_(oturum), d_(std::move(durum)), ilkImza_(d_.imza()),
          meta_(dijitalPlanMetaProvider(oturum).izle(0)), yetki_(dijitalYetkiProvider(oturum).izle(0)) {
        setObjectName(QStringLiteral("djTopluPlan"));
        dikey_ = dpxDikeyDuzen(this, 12);
        bantYeri_ = new QVBoxLayout;
        dikey_->addLayout(bantYeri_);
        connect(&meta_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { ciz(); });
        connect(&yetki_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { ciz(); });
        // A save left open by an earlier run of the same client and month is taken up.
        akisHazirla();
    }

    // To be called once the frame exists and before the window opens. The flow made in the
    // constructor had no frame to be tied to, so it is tied here; flows made later get theirs in
    // akisHazirla().
    void kabukAyarla(DjPlanKabugu *k) {
        kabuk_ = k;
        if (bagi_)
            bagi_->pencereAyarla(k);
        // The frame may ask whether there are unsaved changes when this body is already gone; the
        // answer is then no.
        k->kirliIslevAyarla([ben = QPointer<TopluPlan>(this)] { return ben && ben->kirli(); });
        ciz();
    }

    // A preview counts as work to lose even if the input is back at its first state. Without a
    // preview, an edit that was undone gives the first signature again and the window is clean.
    // After a save was read back as stored there is nothing left to lose.
    bool kirli() const { return !kayitli_ && (d_.onizleme.has_value() || d_.imza() != ilkImza_); }
    DjTopluPlanDurumu &durum() { return d_; }

private:
    std::optional<DjPlanMeta> meta() const { return meta_.durum().deger; }
    DjSozluk turler() const { return djPlanTurleri(meta()); }
    bool duzenleyebilir() const { return djYazmaYetkisiVar(yetki_.durum(), QStringLiteral("edit")); }
    // A save was sent and its outcome is not known yet.
    bool belirsiz() const { return akis_ && akis_->asama() == YazmaAsamasi::belirsiz; }
    bool mesgul() const { return kabuk_ && kabuk_->mesgul(); }
    // An unsettled save is not part of this check; where the form must lock for that too,
    // belirsiz() is added at the place of use.
    bool saltOkunur() const { return mesgul() || kayitli_ || !duzenleyebilir(); }
    // Client 12 gives "toplu-plan:12:" followed by the month. The platform is not in the key, so
    // choosing another platform keeps the flow while another client or month asks for a new one.
    QString akisAnahtari() const { return QStringLiteral("toplu-plan:%1:%2").arg(d_.cariId).arg(d_.ay); }

    // The flow of the chosen client and month; made again when they change while nothing is open.
    void akisHazirla() {
        const QString anahtar = akisAnahtari();
        // A flow that is sending or unsettled is kept even when the key no longer fits the form,
        // since replacing it would lose sight of the save it is waiting on. akisAnahtari_ can
        // therefore differ from akisAnahtari() for a while.
        if (akis_ && (akisAnahtari_ == anahtar || akis_->asama() == YazmaAsamasi::belirsiz ||
                      akis_->asama() == YazmaAsamasi::gonderiliyor))
            return;
        // The old flow, its band and its link are deleted by the event loop, so one of their
        // handlers that is still on the stack can finish on live objects.
        if (akis_) {
            akis_->deleteLater();
            bagi_->bant()->deleteLater();
            bagi_->deleteLater();
        }
        const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
        // The flow's constructor needs the look-up function, and that function needs the flow. The
        // shared holder breaks the circle: it is empty at first, is filled right after the
        // construction, and turns null by itself when the flow is deleted.
        auto yer = std::make_shared<QPointer<Akis>>();
        const QPointer<TopluPlan> ben(this);
        // This lambda is not a coroutine. It moves its values into topluBul(), whose frame keeps
        // them, so the wait does not lean on the lambda's captures.
        Akis::Sonuclandirma sorgu = [istemci, yer, ben](QString) -> QCoro::Task<std::optional<DjKayit>> {
            Akis *a = yer->data();
            // The fallback is an empty object and not a null value, because value() throws on
            // anything but an object.
            Json govde = a && a->govde() ? *a->govde() : Json::object();
            Json ek = a ? a->ek() : Json::object();
            std::function<void(QList<DjPlan>)> okundu = [ben](QList<DjPlan> l) {
                if (ben)
                    ben->mevcutUygula(l);
            };
            return topluBul(istemci, std::move(govde), std::move(ek), std::move(okundu));
        };
        akis_ = new Akis({}, std::move(sorgu), dijitalAkisAyari(true), this);
        *yer = akis_;
        akisAnahtari_ = anahtar;
        // The place and key of the pending writes must be set before the restore below, which
        // looks for a save under that key.
        akis_->bekleyenDosyasiAyarla(dijitalBekleyenYazmalar(oturum_), anahtar);
        akis_->bekleyeniGeriYukle([istemci](const Json &govde) {
            return istemci.gonderim<DjKayit>([govde](const DijitalIstemci &c, QString kimlik) {
                // The rows are rebuilt from the stored body and not taken from the form, which
                // after a restart or an edit may show something else. The id comes from the flow,
                // so the repeat goes out under the number of the first try.
                const QList<DjTopluPlanSatiri> satirlar = satirlarOku(govde);
                return c.topluKaydet(govde.value("cari_id", qint64(0)), govde.value("platform_id", qint64(0)),
                                     satirlar, std::move(kimlik));
            });
        });
        // Results that the band reaches on its own come back through sonucuUygula(), the same path
        // that kaydet() uses, so a late answer closes or redraws the window just as a direct one
        // does.
        bagi_ = new Bagi(
            *akis_,
            {.bulunamadi = QStringLiteral("Sunucuda bu planlar bulunamadı. \"Tekrar dene\" aynı satırları "
                                          "aynı işlem numarasıyla gönderir; ikinci bir kayıt oluşmaz."),
             .uygula = [this](const std::optional<DjKayit> &s,
                              const std::optional<DjHata> &h) { sonucuUygula(s, h); },
             .kaydedildi =
                 [this] {
                     dijitalTakvimiTazele(oturum_);
                 }},
            this);
        if (kabuk_)
            bagi_->pencereAyarla(kabuk_);
        bantYeri_->addWidget(bagi_->bant());
        // cizilenBelirsiz_ is the state the form was last drawn with. Drawn while unsettled (true)
        // and now settled (false), the two differ and the form is built again without its lock.
        // With no difference, or while the frame is busy, only the footer follows and the controls
        // stay in place.
        connect(akis_, &YazmaAkisiTemeli::degisti, this, [this] {
            if (bagi_)
                bagi_->ciz();
            // Settled or opened: the form's controls follow (locked while a save is open).
            if (belirsiz() != cizilenBelirsiz_ && !mesgul())
                ciz();
            else
                altiCiz();
        });
        // The restore above ran before the signal was connected, so a save taken up there would
        // not show without this first drawing.
        bagi_->ciz();
    }

    // The way back from a stored body to rows; a body without rows gives an empty list.
    static QList<DjTopluPlanSatiri> satirlarOku(const Json &govde) {
        QList<DjTopluPlanSatiri> l;
        for (const Json &s : govde.value("satirlar", Json::array()))
            l << DjTopluPlanSatiri::json(s);
        return l;
    }

    // Builds everything under the band again from d_. It is meant for changes of structure, such
    // as a rule added, another month or a lock; for keystrokes durumCiz() is used, since a rebuild
    // would take the field away from under the cursor.
    void ciz() {
        if (!kabuk_)
            return;
        const SaglayiciDurumu<DjPlanMeta> &m = meta_.durum();
        if (icerik_) {
            // deleteLater() acts only on the next pass of the event loop; without hiding it first,
            // the old form would stand beside the new one until then.
            icerik_->hide();
            icerik_->deleteLater();
            icerik_ = nullptr;
        }
        // Both boxes are children of the form just dropped. Cleared here, they cannot be reached
        // through these pointers after the deletion.
        kurallarKutusu_ = nullptr;
        onizlemeKutusu_ = nullptr;
        // Only a missing value leads to the loading view. Data that is being read again keeps its
        // old value, so the form stays on screen during a refresh. An error is passed on only when
        // no read is running.
        if (!m.deger) {
            icerik_ = new DjPlanYukleniyor(m.yukleniyor ? nullptr : m.hata,
                                           [o = &oturum_] { dijitalPlanMetaProvider(*o).yenile(0); });
            dikey_->addWidget(icerik_);
        } else {
            icerik_ = formKur(*m.deger);
            dikey_->addWidget(icerik_);
        }
        altiCiz();
    }

    QWidget *formKur(const DjPlanMeta &meta) {
        const QPointer<TopluPlan> ben(this);
        // Worked out once for this form and copied into its handlers. A change of the lock
        // therefore takes effect only through a new ciz().
        const bool kapali = saltOkunur() || belirsiz();
        cizilenBelirsiz_ = belirsiz();
        auto *w = new QWidget;
        auto *d = dpxDikeyDuzen(w, 12);

        DjSayiSecenekleri musteriler{{0, QStringLiteral("Müşteri seçin…")}};
        bool var = false;
        for (const DjCariSecenek &c : meta.musteriler) {
            musteriler.append({c.id, c.ad.isEmpty() ? QStringLiteral("Müşteri #%1").arg(c.id) : c.ad});
            var = var || c.id == d_.cariId;
        }
        // A client that was passed in but is not in the list gets an entry of its own; otherwise
        // the selector would hold a value that none of its entries has.
        if (d_.cariId > 0 && !var)
            musteriler.append({d_.cariId, QStringLiteral("Seçili müşteri")});
        DjSayiSecenekleri platformlar{{0, QStringLiteral("Platform seçin…")}};
        var = false;
        for (const DjPlatform &p : meta.platformlar) {
            // Inactive platforms are left out, except the one already chosen. With platform 3
            // chosen and both 3 and 5 inactive, 3 is listed with "(pasif)" after its name and 5 is
            // not.
            if (!p.aktif && p.id != d_.platformId)
                continue;
            const QString ad = p.ad.isEmpty() ? QStringLiteral("Platform #%1").arg(p.id) : p.ad;
            platformlar.append({p.id, p.aktif ? ad : ad + QStringLiteral(" (pasif)")});
            var = var || p.id == d_.platformId;
        }
        if (d_.platformId > 0 && !var)
            platformlar.append({d_.platformId, QStringLiteral("Seçili platform")});
        auto *musteri = new DpxSecici<qint64>(d_.cariId, djSecenekler(musteriler), [ben](const qint64 &id) {
            if (!ben)
                return;
            // The order matters: the new id goes into d_ first, because the flow's key and the
            // query for existing plans are both made from it. durumCiz() and not ciz() follows, so
            // the selector whose handler is running stays alive.
            ben->d_.cariId = id;
            ben->akisHazirla();
            ben->mevcutGetir();
            ben->durumCiz();
        });
        musteri->setObjectName(QStringLiteral("musteri"));
        auto *platform =
            new DpxSecici<qint64>(d_.platformId, djSecenekler(platformlar), [ben](const qint64 &id) {
                if (!ben)
                    return;
                ben->d_.platformId = id;
                ben->mevcutGetir();
                ben->durumCiz();
            });
        platform->setObjectName(QStringLiteral("platform"));
        musteri->setEnabled(!kapali);
        platform->setEnabled(!kapali);
        d->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Müşteri"), true, musteri),
                                  new DpxAlan(QStringLiteral("Platform"), true, platform)));

        auto *ay = new DjPlanAySecici(
            {.ay = d_.ay,
             .degisti = kapali ? std::function<void(const QString &)>()
                               : std::function<void(const QString &)>([ben](const QString &yeni) {
                                     if (!ben)
                                         return;
                                     ben->d_.ay = yeni;
                                     // The existing plans are not read here, unlike after a change
                                     // of client: another month calls for a new preview, and
                                     // onizle() reads them when that preview arrives.
                                     ben->akisHazirla();
                                     ben->ciz();
                                 })});
        auto *ayAlani = new DpxAlan(QStringLiteral("Ay"), false, ay);
        ayAlani->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        d->addWidget(ayAlani, 0, Qt::AlignLeft);

        auto *kuralBasligi = new QHBoxLayout;
        kuralBasligi->addWidget(new DpxEtiket(QStringLiteral("Kurallar"), true), 1, Qt::AlignBottom);
        if (!kapali && d_.kurallar.size() < DjTopluPlanDurumu::kEnFazlaKural) {
            auto *ekle = new DpxDugme({.etiket = QStringLiteral("Kural"),
                                       .simge = kArti,
                                       .eylem =
                                           [ben] {
                                               if (!ben)
                                                   return;
                                               // The types are looked up at the click and not when
                                               // the form is drawn, so the new rule is made from
                                               // the list as it is then. kuralEkle() can refuse,
                                               // and then nothing is redrawn.
                                               const DjSozluk t = ben->turler();
                                               if (ben->d_.kuralEkle(t))
                                                   ben->ciz();
                                           },
                                       .ic = {10, 5, 10, 5}});
            ekle->setObjectName(QStringLiteral("kuralEkle"));
            kuralBasligi->addWidget(ekle);
        }
        d->addLayout(kuralBasligi);

        kurallarKutusu_ = new QWidget;
        auto *kd = dpxDikeyDuzen(kurallarKutusu_, 8);
        // Must be emptied before the rows are made. kuralSatiri() appends one label per rule in
        // order, and durumCiz() relies on label i belonging to rule i.
        birimler_.clear();
        const DjSozluk turListesi = turler();
        for (int i = 0; i < d_.kurallar.size(); ++i)
            kd->addWidget(kuralSatiri(i, turListesi, kapali));
        d->addWidget(kurallarKutusu_);

        auto *onizleSatiri = new QHBoxLayout;
        onizleDugmesi_ = new DpxDugme(
            {.etiket = d_.onizleniyor ? QStringLiteral("Önizleniyor…") : QStringLiteral("Önizle"),
             .simge = kGoz,
             .eylem = [ben] {
                 if (ben)
                     ben->onizle();
             }});
        onizleDugmesi_->setObjectName(QStringLiteral("onizle"));
        onizleDugmesi_->setEnabled(!d_.onizleniyor && !kapali);
        onizleSatiri->addWidget(onizleDugmesi_);
        bildirim_ = new QLabel;
        bildirim_->setObjectName(QStringLiteral("onizlemeBildirimi"));
        bildirim_->setWordWrap(true);
        bildirim_->setFont(dpxYazi(12.5));
        onizleSatiri->addWidget(bildirim_, 1);
        d->addLayout(onizleSatiri);

        if (kayitli_) {
            auto *kayitli = DjPlanBilgiSatiri::notr(
                QStringLiteral(
                    "Planlar sunucuda kayıtlı: önizlemedeki satırlar mevcut plan olarak işaretlendi. "
                    "\"Tamam\" ile ayın planlarına dönün."),
                DjPlanBilgiSatiri::kTakvim);
            kayitli->setObjectName(QStringLiteral("kayitliBilgisi"));
            d->addWidget(kayitli);
        }
        // The row is made even when there is no error, only hidden, so onizleDurumunuCiz() can
        // show a failure later without building the form again.
        hataSatiri_ = DjPlanBilgiSatiri::hata(d_.hata.value_or(QString()));
        hataSatiri_->setObjectName(QStringLiteral("onizlemeHatasi"));
        hataSatiri_->setVisible(d_.hata.has_value());
        d->addWidget(hataSatiri_);

        // A slot of its own, so that onizlemeCiz() can swap the list in place and the new one does
        // not land below the closing note.
        onizlemeYeri_ = dpxDikeyDuzen();
        d->addLayout(onizlemeYeri_);
        onizlemeCiz();

        d->addWidget(DjPlanBilgiSatiri::notr(
            QStringLiteral(
                "Oluşturulan her plan taslak durumunda kaydedilir ve firmanın takvimine (tüm kullanıcılara "
                "görünür) etkinlik ve hatırlatma olarak eklenir."),
            DjPlanBilgiSatiri::kTakvim));
        // Comes last because it writes to the labels, the notice and the preview box that were
        // made above.
        durumCiz();
        return w;
    }

    // The handlers in a row know their rule by its index, so they check it against the present
    // size before they write.
    QWidget *kuralSatiri(int i, const DjSozluk &turListesi, bool kapali) {
        const QPointer<TopluPlan> ben(this);
        const DjKural &k = d_.kurallar.at(i);
        auto *w = new QWidget;
        w->setObjectName(QStringLiteral("kural%1").arg(i));
        auto *y = dpxYatayDuzen(w, 8);
        auto *tur =
            new DpxSecici<QString>(k.tur,
                                   djSecenekler(djSozlukSecenekleri(
                                       turListesi, k.tur, [](const QString &c) { return icerikTuruAdi(c); })),
                                   [ben, i](const QString &kod) {
                                       // An empty code is not taken over, so the rule keeps the
                                       // type it had.
                                       if (!ben || i >= ben->d_.kurallar.size() || kod.isEmpty())
                                           return;
                                       ben->d_.kurallar[i].tur = kod;
                                       ben->durumCiz();
                                   });
        tur->setObjectName(QStringLiteral("tur"));
        tur->setEnabled(!kapali);
        y->addWidget(tur, 2);
        auto *siklik = new DpxMiniSecim<QString>(k.siklik,
                                                 {{QStringLiteral("haftalik"), QStringLiteral("Haftalık")},
                                                  {QStringLiteral("aylik"), QStringLiteral("Aylık")}},
                                                 [ben, i, kapali](const QString &kod) {
                                                     // Unlike its neighbours, this control is not
                                                     // disabled while the form is locked; the handler
                                                     // itself drops the choice.
                                                     if (!ben || kapali || i >= ben->d_.kurallar.size())
                                                         return;
                                                     ben->d_.kurallar[i].siklik = kod;
                                                     ben->durumCiz();
                                                 });
        siklik->setObjectName(QStringLiteral("siklik"));
        y->addWidget(siklik);
        auto *adet = new DpxGirdi({.metin = k.adetMetni,
                                   .sayisal = true,
                                   .saltOkunur = kapali,
                                   .degisti = [ben, i](const QString &m) {
                                       if (!ben || i >= ben->d_.kurallar.size())
                                           return;
                                       // The text is kept as typed, not turned into a number, so
                                       // an empty or half-typed count survives a rebuild. Whether
                                       // it will do is decided by gecerli().
                                       ben->d_.kurallar[i].adetMetni = m;
                                       ben->durumCiz();
                                   }});
        adet->setObjectName(QStringLiteral("adet"));
        adet->setFixedWidth(70);
        y->addWidget(adet);
        auto *birim = new QLabel(k.birim());
        birim->setObjectName(QStringLiteral("birim"));
        birim->setFixedWidth(64);
        birimler_ << birim;
        y->addWidget(birim);
        // The last rule cannot be removed: its button gets an empty action and a tip that says
        // why.
        const bool tek = d_.kurallar.size() <= 1;
        auto *cikar = new DjPlanIkonDugme(
            kCop, tek ? QStringLiteral("En az bir kural gerekir") : QStringLiteral("Kuralı kaldır"),
            tek || kapali ? std::function<void()>() : std::function<void()>([ben, i] {
                // A removal moves the later rules up: of three rules, with number 1 removed, the
                // former number 2 is now 1. Only the full redraw gives each row its new index.
                if (ben && ben->d_.kuralSil(i))
                    ben->ciz();
            }),
            true, 28);
        cikar->setObjectName(QStringLiteral("kuralSil"));
        cikar->setEnabled(!kapali);
        y->addWidget(cikar);
        return w;
    }

    // What follows a keystroke or a choice without drawing the form again: the units, the notice,
    // the list's dimming and the footer.
    void durumCiz() {
        for (int i = 0; i < birimler_.size() && i < d_.kurallar.size(); ++i) {
            const DjKural &k = d_.kurallar.at(i);
            birimler_[i]->setText(k.birim());
            // The unit beside the count turns red while its rule is not valid, which tells the
            // user which row holds the save back.
            birimler_[i]->setStyleSheet(
                QStringLiteral("color: %1;")
                    .arg(Tema::stilRengi(k.gecerli() ? Tema::Palet::gri500 : kKirmizi)));
        }
        if (bildirim_) {
            QString metin;
            QRgb renk = Tema::Palet::gri500;
            // Three cases: a preview that no longer fits the input gives the amber notice, no
            // preview at all gives the grey one, and a current preview leaves the notice empty.
            if (d_.onizleme && !d_.guncel()) {
                metin = QStringLiteral("Ay ya da kurallar değişti; kaydetmeden önce yeniden önizleyin.");
                renk = kAmber;
            } else if (!d_.onizleme) {
                metin = QStringLiteral("Önizleme yapılmadan planlar oluşturulamaz.");
            }
            bildirim_->setText(metin);
            bildirim_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
        }
        if (onizlemeKutusu_) {
            // The effect on the box serves as the mark for "already dimmed", so repeated calls do
            // not install a second one. The widget owns its effect: setting nullptr deletes it and
            // brings the list back to full strength.
            auto *etki = qobject_cast<QGraphicsOpacityEffect *>(onizlemeKutusu_->graphicsEffect());
            if (!d_.guncel() && !etki) {
                etki = new QGraphicsOpacityEffect(onizlemeKutusu_);
                etki->setOpacity(0.5);
                onizlemeKutusu_->setGraphicsEffect(etki);
            } else if (d_.guncel() && etki) {
                onizlemeKutusu_->setGraphicsEffect(nullptr);
            }
        }
        altiCiz();
    }

    // The new box has no dimming of its own. Callers run durumCiz() afterwards, which dims it
    // again if the preview is out of date.
    void onizlemeCiz() {
        if (!onizlemeYeri_)
            return;
        if (onizlemeKutusu_) {
            // The call can come from a link or a row button inside this very box, so the box is
            // hidden now and deleted only after that handler has returned.
            onizlemeKutusu_->hide();
            onizlemeKutusu_->deleteLater();
            onizlemeKutusu_ = nullptr;
        }
        if (!d_.onizleme)
            return;
        onizlemeKutusu_ = onizlemeListesi();
        onizlemeYeri_->addWidget(onizlemeKutusu_);
    }

    QWidget *onizlemeListesi() {
        const QPointer<TopluPlan> ben(this);
        const QList<DjTopluPlanSatiri> &satirlar = *d_.onizleme;
        // A preview without rows is an answer and gets its own text; with no preview at all,
        // onizlemeCiz() does not come here.
        if (satirlar.isEmpty()) {
            auto *bos = new DpxBos(kGoz, QStringLiteral("Bu kurallarla seçilen ayda tarih üretilmedi."));
            bos->setObjectName(QStringLiteral("onizlemeBos"));
            return bos;
        }
        const bool kapali = saltOkunur() || belirsiz();
        const DjSozluk turListesi = turler();
        // Taken once for the whole list: the count in the header and the marks on rows that are
        // made later, while scrolling, then use the same day even past midnight.
        const QDate bugun = QDate::currentDate();
        auto *kutu = new CerceveliKutu;
        kutu->setObjectName(QStringLiteral("onizlemeListesi"));
        auto *d = dpxDikeyDuzen(kutu, 8, {12, 10, 12, 6});
        auto *ust = dpxYatayDuzen(nullptr, 8);
        auto *sayi =
            etiket(QStringLiteral("%1 plan").arg(satirlar.size()), Tema::Palet::gri900, 13.5, QFont::Bold);
        sayi->setObjectName(QStringLiteral("satirSayisi"));
        ust->addWidget(sayi);
        auto *ozet = etiket(DjTopluPlanDurumu::turOzeti(satirlar, turListesi), Tema::Palet::gri500);
        ozet->setObjectName(QStringLiteral("turOzeti"));
        ust->addWidget(ozet);
        ust->addStretch(1);
        const auto pilKoy = [&](const QString &ad, const QString &metin, QRgb renk) {
            auto *p = new DpxPill(pill(metin, renk));
            p->setObjectName(ad);
            ust->addWidget(p);
        };
        // Exactly the limit is still fine; the pill appears from one row more. The number in the
        // text is written out and does not follow the constant by itself.
        if (satirlar.size() > DjTopluPlanDurumu::kEnFazlaSatir)
            pilKoy(QStringLiteral("enFazlaPili"), QStringLiteral("En fazla 200 satır"), kKirmizi);
        if (const int a = d_.mukerrerSayisi(); a > 0)
            pilKoy(QStringLiteral("mukerrerPili"), QStringLiteral("%1 mükerrer olabilir").arg(a), kTuruncu);
        if (const int b = d_.gecmisSayisi(bugun); b > 0) {
            pilKoy(QStringLiteral("gecmisPili"), QStringLiteral("%1 geçmiş tarih").arg(b), kKirmizi);
            // While the form is locked the count of past dates still shows, but the link that
            // would remove them is left out.
            if (!kapali) {
                auto *cikar = new DpxBaglanti(QStringLiteral("Geçmiş tarihleri çıkar"), [ben] {
                    if (!ben)
                        return;
                    ben->d_.gecmisleriCikar();
                    ben->onizlemeCiz();
                    ben->durumCiz();
                });
                cikar->setObjectName(QStringLiteral("gecmisleriCikar"));
                ust->addWidget(cikar);
            }
        }
        d->addLayout(ust);

        auto *tablo = new DpxTablo(
            {DpxSutun::sabit(QStringLiteral("Tarih"), 104), DpxSutun::sabit(QStringLiteral("Gün"), 96),
             DpxSutun::sabit(QStringLiteral("Saat"), 60), DpxSutun::esnek(QStringLiteral("Tür"), 1),
             DpxSutun::esnek(QString(), 2), DpxSutun::sabit(QString(), 44)});
        tablo->setObjectName(QStringLiteral("onizlemeTablosu"));
        // A long preview scrolls inside its block, so only the rows in view are made and measured.
        if (satirlar.size() > 12) {
            // Up to 12 rows the table keeps its plain form; from the 13th on it scrolls by itself
            // and is at least 420 high.
            tablo->kendiKaydirirAyarla(true);
            tablo->setMinimumHeight(420);
        }
        // The table's rows are made as they come into view: the longest preview costs its first screen.
        const int adet = int(satirlar.size());
        // The builder runs later than this line, possibly after the window has closed or the
        // preview has become shorter, so it checks both again and returns an empty row instead of
        // reading past the end.
        tablo->satirKurucuAyarla(adet, [ben, turListesi, bugun, kapali](int i) -> DpxSatir {
            if (!ben || !ben->d_.onizleme || i >= ben->d_.onizleme->size())
                return {};
            return ben->onizlemeSatiri(ben->d_.onizleme->at(i), i, turListesi, bugun, kapali);
        });
        d->addWidget(tablo);
        return kutu;
    }

    // Makes the six cells of one preview row, in the order of the table's six columns.
    DpxSatir onizlemeSatiri(const DjTopluPlanSatiri &s, int i, const DjSozluk &turListesi, const QDate &bugun,
                            bool kapali) {
        const QPointer<TopluPlan> ben(this);
        const std::optional<QDate> gun = djGunOku(s.planlananTarih);
        const bool gecmis = DjTopluPlanDurumu::gecmis(s, bugun);
        DpxYaziStili kalin{.agirlik = QFont::Bold};
        if (gecmis)
            kalin.renk = QColor::fromRgba(kKirmizi);
        DpxSatir h;
        // A date that cannot be read is shown as the server sent it, and its weekday cell stays
        // empty.
        h << DpxHucre::metin(gun ? tarihSaat(tarihAnahtari(*gun)) : s.planlananTarih, kalin);
        h << DpxHucre(gun ? djHaftaGunu(*gun) : QString());
        // Cuts off the seconds: "09:30:00" becomes "09:30". A row without a time shows a dash.
        h << DpxHucre(s.planlananSaat.isEmpty() ? QStringLiteral("—") : s.planlananSaat.left(5));
        h << DpxHucre::pill(pill(DjTopluPlanDurumu::turEtiketi(s.icerikTuru, turListesi), kMavi));
        DpxHucreSatiri isaretler;
        if (d_.mukerrer(s)) {
            DpxParca p = DpxParca::pill(pill(QStringLiteral("Mevcut plan var"), kTuruncu));
            std::get<DpxParca::Pill>(p.icerik).ipucu = QStringLiteral("Bu gün ve türde mevcut plan var");
            isaretler << p;
        }
        if (gecmis)
            isaretler << DpxParca::pill(pill(QStringLiteral("Geçmiş"), kKirmizi));
        // The cell is added even when there are no marks; leaving it out would move the remove
        // button one column to the left.
        h << DpxHucre::satirlar({isaretler});
        h << DpxHucre::parca(
            DpxParca::dugme({.simge = kCikar,
                             .eylem = kapali ? std::function<void()>() : std::function<void()>([ben, i] {
                                 if (!ben)
                                     return;
                                 // The index is the row's place in the preview when the list was
                                 // drawn. Each removal draws the list again, so the buttons that
                                 // remain match the shortened preview.
                                 ben->d_.satirCikar(i);
                                 ben->onizlemeCiz();
                                 ben->durumCiz();
                             }),
                             .ipucu = QStringLiteral("Bu satırı çıkar"),
                             .renk = QColor::fromRgba(kKirmizi),
                             .ic = {7, 5, 7, 5}}));
        return h;
    }

    // Sets the frame's main button from the present state. Once a lost save was found stored, the
    // button closes the window with the month; before that it saves, and only while kaydet() could
    // go through.
    void altiCiz() {
        if (!kabuk_)
            return;
        const bool duzenle = duzenleyebilir();
        const std::optional<QString> engel = d_.engel();
        const QPointer<TopluPlan> ben(this);
        if (kayitli_) {
            kabuk_->birincilEtiketiAyarla(QStringLiteral("Tamam"));
            kabuk_->durumAyarla(true, [ben] {
                if (ben && ben->kabuk_)
                    ben->kabuk_->bitir(ben->d_.ay);
            });
            return;
        }
        kabuk_->birincilEtiketiAyarla(d_.kaydetEtiketi());
        // The button needs loaded data, no objection from engel() and no unsettled save. In the
        // tip, missing data goes before the text of engel(); for an unsettled save there is no
        // tip, as the band above the form speaks for it.
        const bool hazir = meta_.durum().deger.has_value() && !engel && !belirsiz();
        kabuk_->durumAyarla(duzenle,
                            hazir ? std::function<void()>([ben] {
                                if (ben)
                                    ben->kaydet();
                            })
                                  : std::function<void()>(),
                            !meta_.durum().deger ? QStringLiteral("Bilgiler yükleniyor")
                                                 : engel.value_or(QString()));
    }

    QCoro::Task<> onizle() {
        if (d_.onizleniyor || saltOkunur())
            co_return;
        const QPointer<TopluPlan> ben(this);
        // Input that cannot be previewed is turned down here, before the busy state is set and
        // before a request goes out.
        if (const std::optional<std::pair<QString, QString>> red = d_.onizlemeReddi(turler())) {
            co_await dpxHata(this, red->first, red->second);
            co_return;
        }
        // The signature is taken before the wait. If the user changes a rule meanwhile, the rows
        // that arrive are stored under the old signature and so are not taken for a preview of the
        // new input.
        const QString imza = d_.imza();
        d_.onizleniyor = true;
        d_.hata.reset();
        onizleDurumunuCiz();
        QList<DjPlanKurali> kurallar;
        for (const DjKural &k : d_.kurallar)
            kurallar << k.kurali();
        const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
        const QString ay = d_.ay;
        QCoro::Task<DjYaniti<QList<DjTopluPlanSatiri>>> gorev =
            djYanitiBekle(istemci.topluOnizleme(ay, kurallar));
        DjYaniti<QList<DjTopluPlanSatiri>> yanit = co_await std::move(gorev);
        auto &[satirlar, hata] = yanit;
        if (!ben)
            co_return;
        d_.onizleniyor = false;
        // On a failure only the error is set; an earlier preview stays as it was and can still be
        // looked at.
        if (satirlar)
            d_.onizlemeKoy(std::move(*satirlar), imza);
        else
            d_.hata = hata;
        // Only what the answer changes is drawn again: the button, the error row and the list.
        onizleDurumunuCiz();
        onizlemeCiz();
        durumCiz();
        // The optional still tells success although its list was moved out above. The read of
        // existing plans is started and not waited for, so the rows can be used before their marks
        // arrive.
        if (satirlar)
            mevcutGetir();
    }

    void onizleDurumunuCiz() {
        if (onizleDugmesi_) {
            onizleDugmesi_->setEtiket(d_.onizleniyor ? QStringLiteral("Önizleniyor…")
                                                     : QStringLiteral("Önizle"));
            onizleDugmesi_->setEnabled(!d_.onizleniyor && !saltOkunur() && !belirsiz());
        }
        if (hataSatiri_) {
            hataSatiri_->metinAyarla(d_.hata.value_or(QString()));
            hataSatiri_->setVisible(d_.hata.has_value());
        }
    }

    QCoro::Task<> mevcutGetir() {
        if (!d_.onizleme)
            co_return;
        const QString anahtar = d_.mevcutAnahtari();
        if (anahtar.isEmpty()) {
            // The list is drawn again only if there were marks to take away.
            const bool vardi = !d_.mevcut.isEmpty();
            d_.mevcut.clear();
            d_.mevcutSorgusu.clear();
            if (vardi) {
                onizlemeCiz();
                durumCiz();
            }
            co_return;
        }
        // The key is noted before the request goes out, so a second call for the same choice
        // returns here, whether the first one is still running or has been answered.
        if (anahtar == d_.mevcutSorgusu)
            co_return;
        d_.mevcutSorgusu = anahtar;
        const QPointer<TopluPlan> ben(this);
        const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
        std::optional<QList<DjPlan>> planlar;
        try {
            planlar = co_await mevcutOku(istemci, d_.ay, d_.cariId, d_.platformId);
        } catch (...) {
            planlar.reset();
        }
        if (!ben)
            co_return;
        if (!planlar) {
            // A failed read gives the key free, so the next call tries again. If client 2 was
            // chosen while the read for client 1 was failing, the noted key is already that of
            // client 2 and stays.
            if (ben->d_.mevcutSorgusu == anahtar)
                ben->d_.mevcutSorgusu.clear();
            co_return;
        }
        // The choice changed during the wait: these plans belong to the former one and would put
        // wrong marks on the rows.
        if (d_.mevcutAnahtari() != anahtar)
            co_return;
        mevcutUygula(*planlar);
    }

    // Also takes the list that topluBul() has read. Noting the key as answered keeps mevcutGetir()
    // from asking for the same plans again.
    void mevcutUygula(const QList<DjPlan> &planlar) {
        d_.mevcutKoy(planlar);
        d_.mevcutSorgusu = d_.mevcutAnahtari();
        onizlemeCiz();
        durumCiz();
    }

    // Falls back to the number, as in "Müşteri #12", both for a client that is not in the list and
    // for one with an empty name.
    QString cariAdi(const DjPlanMeta &m) const {
        for (const DjCariSecenek &c : m.musteriler)
            if (c.id == d_.cariId && !c.ad.isEmpty())
                return c.ad;
        return QStringLiteral("Müşteri #%1").arg(d_.cariId);
    }
    QString platformAdi(const DjPlanMeta &m) const {
        for (const DjPlatform &p : m.platformlar)
            if (p.id == d_.platformId && !p.ad.isEmpty())
                return p.ad;
        return QStringLiteral("Platform #%1").arg(d_.platformId);
    }

    QCoro::Task<> kaydet() {
        // The conditions of the footer are checked again, because the state can change between its
        // drawing and the click. A look-up of an earlier save that is still running also holds the
        // new one back.
        if (!kabuk_ || kabuk_->mesgul() || d_.engel() || !meta_.durum().deger || !duzenleyebilir() ||
            akis_->sorguluyor())
            co_return;
        const QPointer<TopluPlan> ben(this);
        // A copy, since the provider may replace its value while the question is open.
        const DjPlanMeta m = *meta_.durum().deger;
        const QString baslik = QStringLiteral("Toplu plan oluşturulsun mu?");
        const QString onay = QStringLiteral("Oluştur");
        DpxOnayAyari soru{.metin = d_.onayMetni(),
                          .maddeler = d_.onayMaddeleri(cariAdi(m), platformAdi(m), turler())};
        const bool evet = co_await dpxOnay(this, baslik, onay, std::move(soru));
        // While the question stood open, the window may have closed or the preview may have gone
        // out of date, so engel() is asked a second time before anything is sent.
        if (!ben || !evet || !kabuk_ || d_.engel())
            co_return;
        akisHazirla();
        const Json govde = d_.govde();
        // One request id per preview and row set: the same rows go again under the same id.
        const QString imza = d_.onizlemeImzasi + QLatin1Char('#') + QString::fromStdString(govde.dump());
        // After a refusal, a second press with nothing changed finds the same text and keeps
        // kimlik_. Taking one row out changes the body, and with it the text, so a new id is made.
        if (imza != kimlikImzasi_ || kimlik_.isEmpty()) {
            kimlik_ = istekKimligi(u"djt-");
            kimlikImzasi_ = imza;
        }
        // The counts per day and type as known before the rows go. They travel with the save in
        // ek, and topluBul() subtracts them from the later counts to see what was added.
        Json onceki = Json::object();
        for (auto it = d_.mevcut.cbegin(); it != d_.mevcut.cend(); ++it)
            onceki[it.key().toStdString()] = it.value();
        const Json ek{{"ay", d_.ay.toStdString()}, {"onceki", onceki}};
        const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
        const qint64 cari = d_.cariId, platform = d_.platformId;
        // The sender keeps its own copies of the client, platform and rows, so a repeat sends what
        // was confirmed and not what the form shows by then.
        const QList<DjTopluPlanSatiri> satirlar = *d_.onizleme;
        Akis::Gonderim gonderim =
            istemci.gonderim<DjKayit>([cari, platform, satirlar](const DijitalIstemci &c, QString kimlik) {
                return c.topluKaydet(cari, platform, satirlar, std::move(kimlik));
            });
        Akis *akis = akis_;
        const QString kimlik = kimlik_;
        TopluKaydi::Yazma yazma = [ben, akis, govde, kimlik, gonderim, ek] {
            // Busy now: the form is drawn locked while the rows go.
            if (ben)
                ben->ciz();
            return akis->yazKimlikle(govde, kimlik, gonderim, ek);
        };
        // The band's own "Durumu sorgula" reads an open save back; a refusal goes to the
        // window's dialog.
        TopluKaydi::Ayar ayar{.akis = akis_,
                              .hemenOku = false,
                              .reddet = [ben](const QString &metin, const std::optional<DjHata> &hata) {
                                  if (!ben)
                                      return;
                                  // A refusal that carries an error takes the common path, which
                                  // draws the form again and opens its own dialog. One that
                                  // carries only a text has nothing for that path, so the form is
                                  // redrawn here and the text is shown.
                                  if (hata) {
                                      ben->sonucuUygula(std::nullopt, hata);
                                      return;
                                  }
                                  ben->ciz();
                                  ben->durumHatasiGoster(metin);
                              }};
        QCoro::Task<TopluKaydi::Sonuc> kayit =
            TopluKaydi::kaydet(kabuk_->durum(), std::move(yazma), std::move(ayar));
        const TopluKaydi::Sonuc s = co_await std::move(kayit);
        if (!ben || s.gonderilmedi)
            co_return;
        // Found stored (also where the open save was found so before another body went): those
        // plans are what the month holds.
        if (s.sonuc || s.belirsiz)
            sonucuUygula(s.sonuc, s.hata);
    }

    // The text is taken by value because the caller does not wait for this coroutine; a reference
    // could outlive its string while the dialog is open.
    QCoro::Task<> durumHatasiGoster(QString metin) {
        const QString baslik = metin == YazmaAkisiTemeli::kOncekiBulunamadi
                                   ? QStringLiteral("Önceki kayıt bulunamadı")
                                   : QStringLiteral("Sonuç belirsiz");
        co_await dpxHata(this, baslik, std::move(metin));
    }

    // The one place where the outcome of a save reaches the window, from kaydet() as well as from
    // the band. The order of the cases matters: a result that was read back is also a result, and
    // if it were not caught first it would close the window.
    void sonucuUygula(const std::optional<DjKayit> &sonuc, const std::optional<DjHata> &hata) {
        if (!kabuk_)
            return;
        if (sonuc && sonuc->veri.value("geri_okundu", false)) {
            // Read back as stored: the rows stay on show, marked as the plans they now are, until
            // the user closes with the month.
            dijitalTakvimiTazele(oturum_);
            kayitli_ = true;
            dpxBildirim(window(), DjTopluPlanDurumu::kayitMesaji(*sonuc),
                        {.alt = QStringLiteral("Sunucuda bulundu")});
            ciz();
            return;
        }
        // The flow can stand at success without handing over a record; an empty one then takes its
        // place, so the window still closes.
        if (sonuc || akis_->asama() == YazmaAsamasi::basarili) {
            dijitalTakvimiTazele(oturum_);
            bitir(sonuc.value_or(DjKayit{}));
            return;
        }
        // Not known to be stored: the form is drawn from the flow's new state, locked if the save
        // is unsettled and open to edits if it was refused.
        ciz();
        if (bagi_) {
            bagi_->metniYenile();
            bagi_->ciz();
        }
        if (!hata)
            return;
        if (hata->belirsiz()) {
            // What the lost answer may have stored shows in the month before anything else is pressed.
            dijitalTakvimiTazele(oturum_);
            return;
        }
        // Only a clear refusal opens this dialog; an unsettled outcome has left above and stays
        // with the band.
        hataGoster(djHataMetni(*hata));
    }

    QCoro::Task<> hataGoster(QString metin) {
        const QString baslik = QStringLiteral("Planlar oluşturulamadı");
        co_await dpxHata(this, baslik, std::move(metin));
    }

    // Closes the window after a stored save. A duplicate warning from the server waits for the
    // user in a dialog of its own; without one a short notice is enough and the window closes at
    // once.
    QCoro::Task<> bitir(DjKayit kayit) {
        const QPointer<TopluPlan> ben(this);
        const QString mesaj = DjTopluPlanDurumu::kayitMesaji(kayit);
        const QString uyari = kayit.mukerrerUyari();
        const QString ay = d_.ay;
        const std::optional<DjPlanMeta> m = meta();
        const QString alt = (m ? cariAdi(*m) : QStringLiteral("Müşteri #%1").arg(d_.cariId)) +
                            QStringLiteral(" · ") + ayBasligi(ay);
        // The frame stays busy while the warning is open, and kaydet() refuses to run on a busy
        // frame, so the same rows cannot be sent again from behind the dialog.
        if (kabuk_)
            kabuk_->mesgulOl(true);
        if (!uyari.isEmpty()) {
            auto *bilgi = new BilgiPenceresi(mesaj, uyari);
            co_await djDiyalogAc(this, bilgi);
            // The window may have gone while the warning was open; its members must not be touched
            // then.
            if (!ben)
                co_return;
        } else {
            dpxBildirim(window(), mesaj, {.alt = alt});
        }
        if (kabuk_)
            kabuk_->bitir(ay);
    }

    Kapsayici &oturum_;
    // Must stay declared before ilkImza_, which the constructor computes from it: members are set
    // up in the order of their declaration.
    DjTopluPlanDurumu d_;
    QString ilkImza_;
    SaglayiciAilesi<int, DjPlanMeta>::Izleme meta_;
    SaglayiciAilesi<int, DjYetki>::Izleme yetki_;
    // Null until kabukAyarla() and again once the frame is destroyed, which is why it is tested
    // before use after a wait.
    QPointer<DjPlanKabugu> kabuk_;
    QVBoxLayout *dikey_ = nullptr;
    // Lies outside icerik_, so the band of an unsettled save stays in place when ciz() replaces
    // the form.
    QVBoxLayout *bantYeri_ = nullptr;
    QWidget *icerik_ = nullptr;
    QWidget *kurallarKutusu_ = nullptr;
    QList<QLabel *> birimler_;
    DpxDugme *onizleDugmesi_ = nullptr;
    QLabel *bildirim_ = nullptr;
    DjPlanBilgiSatiri *hataSatiri_ = nullptr;
    QVBoxLayout *onizlemeYeri_ = nullptr;
    QWidget *onizlemeKutusu_ = nullptr;
    Akis *akis_ = nullptr;
    Bagi *bagi_ = nullptr;
    // The key that akis_ was made for, not always that of the client and month now chosen.
    QString akisAnahtari_;
    QString kimlik_;
    // What kimlik_ was made for: the signature of the preview, a "#" and the request body. The two
    // are set together.
    QString kimlikImzasi_;
    bool cizilenBelirsiz_ = false;
    bool kayitli_ = false; // a lost save read back as stored
};

} // namespace

// Opens the window and waits until it closes. The result is the month when the window was finished
// with one, and nothing when it was left in another way. oturum is held by reference and has to
// outlive the wait.
QCoro::Task<std::optional<QString>> dijitalTopluPlanPenceresi(QWidget *baglam, Kapsayici &oturum, QString ay,
                                                              qint64 cariId, qint64 platformId,
                                                              DjTopluPlanAcilisi acilis) {
    auto *govde = new TopluPlan(oturum, DjTopluPlanDurumu::yeni(ay, cariId, platformId));
    auto *kabuk = new DjPlanKabugu({.baslik = QStringLiteral("Toplu Plan Oluştur"),
                                    .altBaslik = QStringLiteral("Kurallara göre ayın taslak içerik planları"),
                                    .govde = govde,
                                    .genislik = 760,
                                    .birincilEtiket = QStringLiteral("Planları Oluştur"),
                                    .pasifIpucu = QStringLiteral("Bilgiler yükleniyor")});
    // Comes before the opening, since the body draws its form only once it knows its frame.
    govde->kabukAyarla(kabuk);
    // The caller gets the body when its form is built but before the window is opened and the wait
    // begins.
    if (acilis.acildi)
        acilis.acildi(govde);
    FormPenceresiAyari ayar;
    ayar.soru = std::move(acilis.ayrilmaSorusu);
    const QVariant sonuc = co_await formPenceresiAc(baglam, kabuk, std::move(ayar));
    // The frame's bitir() is given the month as a text, so a value of another type means that the
    // window closed without a finished save.
    if (sonuc.typeId() == QMetaType::QString)
        co_return sonuc.toString();
    co_return std::nullopt;
}

} // namespace tarvix
