/*
 * Runs the window in which one content plan is created, edited, viewed or deleted.
 * dijitalPlanPenceresi() chooses the starting form, puts a PlanPenceresi as the body into a
 * DjPlanKabugu and awaits the result of that shell. In the body, ciz() shows a loading notice or
 * the form, and runs again when the options or the rights change. Picked values go straight into
 * f_, while typed texts stay in their inputs until oku() collects them. A new plan is written
 * through the flow akis_, which can read a lost answer back; edits and deletions carry request ids
 * kept here. Outcomes of a save meet in sonucuUygula(), which closes the window or reports the
 * error.
 */
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_bekleyen.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_secenekler.h"
#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/dijital/gonderi/dj_takvim_verisi.h"
#include "app/ekranlar/dijital/plan/dj_plan_formu.h"
#include "app/ekranlar/dijital/plan/dj_plan_kabugu.h"
#include "app/ekranlar/dijital/plan/dj_plan_kontrolleri.h"
#include "app/ekranlar/ortak/alan_hatalari.h"
#include "app/ekranlar/ortak/belirsiz_bant_bagi.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

using Akis = YazmaAkisi<DjKayit, DjHata>;
using Bagi = BelirsizBantBagi<DjKayit, DjHata>;
using PlanKaydi = FormKaydi<DjKayit, DjHata>;

constexpr Ikon kTakvimSimgesi{0xf133, IkonStili::Cizgi};
constexpr Ikon kSaatSimgesi{0xf017, IkonStili::Cizgi};

const QString kBulunamadi =
    QStringLiteral("Plan bulunamadı; silinmiş ya da başka bir aya taşınmış olabilir.");
const QString kYukleniyor = QStringLiteral("Bilgiler yükleniyor");

// The plan of the id in its day's month: first for the client, then for every client (it may have
// moved to another one).
QCoro::Task<DjPlan> planBul(DijitalIstemci istemci, qint64 id, std::optional<QDate> gun, qint64 cariId) {
    const QString ay = djBuAy(gun);
    const QList<DjPlan> ilk = co_await istemci.planlar(ay, cariId);
    for (const DjPlan &p : ilk)
        if (p.id == id)
            co_return p;
    // With a client of 0 the first request already covered every client, so a second would repeat
    // it. With client 7 the month is asked for 7 and then for 0.
    if (cariId > 0) {
        const qint64 hepsi = 0;
        const QList<DjPlan> ikinci = co_await istemci.planlar(ay, hepsi);
        for (const DjPlan &p : ikinci)
            if (p.id == id)
                co_return p;
    }
    // Thrown as a DjHata like a server error, so that yukle() has one error path for a missing
    // plan and a failed request.
    throw DjHata(kBulunamadi, 404, ApiErrorKind::notFound);
}

// The read-back of a new plan whose answer was lost: the month's plans of its client and platform
// hold one with the day, type, hour and title sent.
QCoro::Task<std::optional<DjKayit>> yeniPlanBul(DijitalIstemci istemci, Json govde) {
    // A key missing from the body reads as an empty text or 0 instead of throwing.
    const QString gun = QString::fromStdString(govde.value("planlanan_tarih", std::string()));
    const qint64 cari = govde.value("cari_id", qint64(0));
    const qint64 platform = govde.value("platform_id", qint64(0));
    // The first seven characters of a year-month-day text are the year and the month.
    const QString ay = gun.left(7);
    const QList<DjPlan> l = co_await istemci.planlar(ay, cari, platform);
    const QString tur = QString::fromStdString(govde.value("icerik_turu", std::string()));
    const QString saat = QString::fromStdString(govde.value("planlanan_saat", std::string()));
    const QString baslik = QString::fromStdString(govde.value("baslik", std::string()));
    // All four values have to match. The hour is cut to five characters, so 14:30:00 in the body
    // equals 14:30 in the plan; a body without an hour matches a plan whose hour is empty too.
    for (const DjPlan &p : l)
        if (p.planlananTarih.left(10) == gun && p.icerikTuru == tur && p.saat() == saat.left(5) &&
            p.baslik == baslik)
            co_return DjKayit{};
    // No match is reported as an empty optional. The DjKayit{} returned above says just that the
    // plan is stored; it carries no values of it.
    co_return std::nullopt;
}

// The window's body. It draws nothing until kabukAyarla() has given it the shell. Its coroutines
// hold a QPointer to it and test that before using members after a co_await, because the window
// may be closed while a request or a dialog is open.
class PlanPenceresi : public QWidget {
public:
    // ilk_ copies f_ and not formu, which has been moved from by then. This relies on f_ being
    // declared before ilk_.
    PlanPenceresi(Kapsayici &oturum, DjPlanFormu formu, bool aranacak, QWidget *ust = nullptr)
        : QWidget(ust), oturum_(oturum), f_(std::move(formu)), ilk_(f_), yukleniyor_(aranacak),
          meta_(dijitalPlanMetaProvider(oturum).izle(0)), yetki_(dijitalYetkiProvider(oturum).izle(0)) {
        setObjectName(QStringLiteral("djPlanPenceresi"));
        dikey_ = dpxDikeyDuzen(this, 12);
        // An existing plan gets no write flow: akis_ and bagi_ stay null, and the later code takes
        // a null akis_ to mean an edit.
        if (f_.yeniMi())
            akisKur();
        connect(&meta_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { ciz(); });
        connect(&yetki_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { ciz(); });
    }

    // Has to be called once, after construction and before the window opens: it connects the busy
    // state, installs the test for unsaved changes, draws the first content and starts the lookup.
    void kabukAyarla(DjPlanKabugu *k) {
        kabuk_ = k;
        // The save's busy state (the one save sets it on the window's state): the form and the
        // footer follow it.
        connect(&k->durum(), &DpxFormDurumu::mesgulDegisti, this, [this] {
            okunabilirlikAyarla();
            altiCiz(true);
        });
        // The band's link was made in the constructor, before there was a shell to give it.
        if (bagi_)
            bagi_->pencereAyarla(k);
        // The shell may ask after the body is gone; the QPointer then makes the answer false.
        k->kirliIslevAyarla([ben = QPointer<PlanPenceresi>(this)] { return ben && ben->kirli(); });
        ciz();
        // Starts after the shell is set, since yukle() shows its progress through ciz().
        if (yukleniyor_)
            yukle();
    }

    // Compares the form with ilk_, the state at opening or after the lookup. Texts are compared
    // trimmed, so a blank added at the end of the title is no change.
    bool kirli() const {
        // Without a form there is nothing on screen that could be lost.
        if (!formVar_)
            return false;
        DjPlanFormu f = oku();
        return f.cariId != ilk_.cariId || f.platformId != ilk_.platformId || f.tur != ilk_.tur ||
               f.durum != ilk_.durum || f.tarih != ilk_.tarih || f.saat != ilk_.saat ||
               f.sorumluId != ilk_.sorumluId || f.baslik.trimmed() != ilk_.baslik.trimmed() ||
               f.metin.trimmed() != ilk_.metin.trimmed() || f.hashtag.trimmed() != ilk_.hashtag.trimmed() ||
               f.notlar.trimmed() != ilk_.notlar.trimmed();
    }

    // Picked values here are current; typed texts are as of the last time oku() was stored back
    // into f_.
    const DjPlanFormu &formu() const { return f_; }

private:
    // Read from the watched provider at each call, so a change of rights counts from the next
    // redraw or button press.
    bool duzenleyebilir() const { return djYazmaYetkisiVar(yetki_.durum(), QStringLiteral("edit")); }
    bool silebilir() const { return djYazmaYetkisiVar(yetki_.durum(), QStringLiteral("delete")); }
    bool mesgul() const { return kabuk_ && kabuk_->mesgul(); }

    void akisKur() {
        const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
        // A new plan has no id yet, so the read-back searches by the body that was sent; the first
        // argument is not used.
        Akis::GovdeliSonuclandirma sorgu = [istemci](QString, Json govde) {
            return yeniPlanBul(istemci, std::move(govde));
        };
        akis_ = new Akis({}, std::move(sorgu), dijitalAkisAyari(true), this);
        // The store comes before the restore below. New plans share one key, so a create left open
        // is found again when the window is next opened for a new plan.
        akis_->bekleyenDosyasiAyarla(dijitalBekleyenYazmalar(oturum_), QStringLiteral("plan:yeni"));
        // A restored write has its body but no callable, so the sending function is built again
        // from that body.
        akis_->bekleyeniGeriYukle([istemci](const Json &govde) {
            return istemci.gonderim<DjKayit>([govde](const DijitalIstemci &c, QString kimlik) {
                return c.planKaydet(govde, std::move(kimlik));
            });
        });
        // Outcomes that arrive through the band take the same path as those of kaydet(), so both
        // close the window or show the error alike.
        bagi_ = new Bagi(*akis_,
                         {.uygula = [this](const std::optional<DjKayit> &s,
                                           const std::optional<DjHata> &h) { sonucuUygula(s, h); },
                          .kaydedildi =
                              [this] {
                                  dijitalTakvimiTazele(oturum_);
                              }},
                         this);
        // Added before any content. icerikKoy() appends at the end of the layout, so the band
        // stays on top through each redraw.
        dikey_->addWidget(bagi_->bant());
        connect(akis_, &YazmaAkisiTemeli::degisti, this, [this] {
            if (bagi_)
                bagi_->ciz();
        });
        // The restore above ran before the signal was connected, so the band is drawn once by
        // hand.
        bagi_->ciz();
    }

    // Looks the plan up in its month.
    QCoro::Task<> yukle() {
        const QPointer<PlanPenceresi> ben(this);
        yukleniyor_ = true;
        // Clears the error of an earlier try, which belongs to a request that is being repeated.
        yuklemeHatasi_ = nullptr;
        ciz();
        const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
        QCoro::Task<IstekYaniti<DjPlan>> gorev = yanitiBekle(planBul(istemci, f_.id, f_.tarih, f_.cariId));
        const IstekYaniti<DjPlan> yanit = co_await std::move(gorev);
        // The window was closed while the request ran; its members are gone.
        if (!ben)
            co_return;
        yukleniyor_ = false;
        if (yanit.deger) {
            f_.doldur(*yanit.deger);
            // The loaded values become the new starting point. Without this a plan just looked up
            // would count as changed.
            ilk_ = f_;
        } else {
            // f_.plan stays empty, so ciz() shows the error with its retry instead of the form.
            yuklemeHatasi_ = yanit.hata;
        }
        ciz();
    }

    // The body by what is held: the lookup, the options, else the form.
    void ciz() {
        // The provider signals are connected in the constructor and may arrive before the shell is
        // set or after it is gone.
        if (!kabuk_)
            return;
        const bool duzenle = duzenleyebilir();
        kabuk_->baslikAyarla(f_.yeniMi() ? QStringLiteral("Yeni İçerik Planı")
                             : duzenle   ? QStringLiteral("İçerik Planını Düzenle")
                                         : QStringLiteral("İçerik Planı"));
        kabuk_->altBaslikAyarla(f_.altBaslik());
        const SaglayiciDurumu<DjPlanMeta> &m = meta_.durum();
        // A form is possible for a new plan or once the record is held; a plan opened by its id
        // alone has none until yukle() fills it.
        const bool kayitVar = f_.yeniMi() || f_.plan.has_value();
        const QPointer<PlanPenceresi> ben(this);
        QWidget *yeni = nullptr;
        if (!kayitVar) {
            // A null error makes the notice show loading. The retry tests yukleniyor_, so a second
            // press does not start a second lookup.
            yeni = new DjPlanYukleniyor(yukleniyor_ ? nullptr : yuklemeHatasi_, [ben] {
                if (ben && !ben->yukleniyor_)
                    ben->yukle();
            });
        } else if (!m.deger) {
            // The retry holds a pointer to the session and not to this widget. The fresh options
            // come back through the provider's signal, which calls ciz().
            yeni = new DjPlanYukleniyor(m.yukleniyor ? nullptr : m.hata,
                                        [o = &oturum_] { dijitalPlanMetaProvider(*o).yenile(0); });
        }
        if (yeni) {
            // The inputs are about to be deleted with the old content, so the form is given up
            // first.
            formuBirak();
            icerikKoy(yeni);
        } else if (!formVar_ || formHakki_ != duzenle || formMetasi_ != m.deger.has_value()) {
            // The form is being rebuilt, for example because the right to edit changed. The typed
            // texts move into f_ first, and formKur() fills the new inputs from there.
            if (formVar_)
                f_ = oku();
            icerikKoy(formKur(*m.deger, duzenle));
        } else {
            // The form on screen still fits. Keeping its widgets keeps the focus and the typed
            // texts, and just the editable state is set again.
            okunabilirlikAyarla();
        }
        // Saving needs both the record and the option lists; until then the footer gets no save
        // action.
        altiCiz(kayitVar && m.deger.has_value());
    }

    void icerikKoy(QWidget *w) {
        if (icerik_) {
            icerik_->hide();
            // Deleted later and not at once: the retry button of the old content can be what led
            // here, and its callback is still running.
            icerik_->deleteLater();
        }
        icerik_ = w;
        dikey_->addWidget(w);
    }

    void formuBirak() {
        // oku() and okunabilirlikAyarla() reach the controls behind this flag, so it has to be
        // false whenever the form is taken down.
        formVar_ = false;
        baslik_ = nullptr;
        metin_ = hashtag_ = notlar_ = nullptr;
    }

    void altiCiz(bool hazir) {
        const bool duzenle = duzenleyebilir();
        const QPointer<PlanPenceresi> ben(this);
        std::function<void()> kaydet;
        // While a save runs the action stays empty, which keeps a second press from sending again.
        if (hazir && !mesgul())
            kaydet = [ben] {
                if (ben)
                    ben->kaydet();
            };
        kabuk_->durumAyarla(duzenle, hazir ? kaydet : std::function<void()>(), kYukleniyor);
        // Deleting needs a plan that is stored and loaded, and the right to delete. A plan still
        // being looked up does not show the button.
        const bool silGoster = !f_.yeniMi() && f_.plan && silebilir() && !(bagi_ && bagi_->belirsiz());
        // Created on first need and kept; later calls change its visibility and action.
        if (silGoster && !sil_) {
            sil_ = new DjPlanSilDugmesi(QStringLiteral("Sil"));
            sil_->setObjectName(QStringLiteral("planSil"));
            kabuk_->altSolaEkle(sil_);
        }
        if (sil_) {
            sil_->setVisible(silGoster);
            // During a save the button stays in place but gets an empty action, which turns it
            // grey and inert.
            sil_->eylemAyarla(mesgul() ? std::function<void()>() : std::function<void()>([ben] {
                if (ben)
                    ben->sil();
            }));
        }
    }

    QWidget *formKur(const DjPlanMeta &meta, bool duzenle) {
        // These three flags record what the form was built for; ciz() compares them to decide
        // whether it must be built again.
        formVar_ = true;
        formHakki_ = duzenle;
        formMetasi_ = true;
        // The option methods of the form are called with an optional, so the options are wrapped
        // once for all of them.
        const std::optional<DjPlanMeta> m = meta;
        const QPointer<PlanPenceresi> ben(this);
        auto *w = new QWidget;
        auto *d = dpxDikeyDuzen(w, 12);
        // The pointers of an earlier form belong to widgets that are about to be deleted.
        alanlar_.clear();
        if (!duzenle)
            d->addWidget(DjPlanBilgiSatiri::notr(
                QStringLiteral("Bu planı düzenleme yetkiniz yok; yalnız görüntüleyebilirsiniz."),
                DjPlanBilgiSatiri::kKilit));

        // Pickers write into f_ as soon as a value is chosen, so oku() has nothing to read from
        // them and a rebuilt form shows the same choice.
        musteri_ =
            new DpxSecici<qint64>(f_.cariId, djSecenekler(f_.musteriSecenekleri(m)), [ben](const qint64 &id) {
                if (ben)
                    ben->f_.cariId = id;
            });
        musteri_->setObjectName(QStringLiteral("musteri"));
        platform_ = new DpxSecici<qint64>(f_.platformId, djSecenekler(f_.platformSecenekleri(m)),
                                          [ben](const qint64 &id) {
                                              if (ben)
                                                  ben->f_.platformId = id;
                                          });
        platform_->setObjectName(QStringLiteral("platform"));
        auto *musteriAlani = new DpxAlan(QStringLiteral("Müşteri"), true, musteri_);
        auto *platformAlani =
            new DpxAlan(QStringLiteral("Platform"), true, platform_,
                        meta.platformlar.isEmpty() ? QStringLiteral("Platform tanımlı değil.") : QString());
        // The keys are the field names of the request body. Errors for a field use them to find
        // the control to mark.
        alanlar_ << std::pair{QStringLiteral("cari_id"), musteriAlani}
                 << std::pair{QStringLiteral("platform_id"), platformAlani};
        d->addWidget(new DpxIkili(musteriAlani, platformAlani));

        tur_ = new DpxSecici<QString>(f_.tur, djSecenekler(f_.turSecenekleri(m)), [ben](const QString &k) {
            // An empty key is ignored and the last type stays, so the plan keeps one. The status
            // picker does the same, while the id pickers accept what they are given.
            if (ben && !k.isEmpty())
                ben->f_.tur = k;
        });
        tur_->setObjectName(QStringLiteral("tur"));
        durum_ =
            new DpxSecici<QString>(f_.durum, djSecenekler(f_.durumSecenekleri(m)), [ben](const QString &k) {
                if (ben && !k.isEmpty())
                    ben->f_.durum = k;
            });
        durum_->setObjectName(QStringLiteral("durum"));
        auto *turAlani = new DpxAlan(QStringLiteral("Tür"), true, tur_);
        alanlar_ << std::pair{QStringLiteral("icerik_turu"), turAlani};
        auto *durumAlani = new DpxAlan(QStringLiteral("Durum"), false, durum_);
        alanlar_ << std::pair{QStringLiteral("durum"), durumAlani};
        d->addWidget(new DpxIkili(turAlani, durumAlani));

        // Created without text or actions; okunabilirlikAyarla() fills both boxes at the end of
        // this method.
        tarih_ = new DjPlanTarihKutusu(QString(), kTakvimSimgesi);
        tarih_->setObjectName(QStringLiteral("tarih"));
        saat_ = new DjPlanTarihKutusu(QString(), kSaatSimgesi);
        saat_->setObjectName(QStringLiteral("saat"));
        tarihAlani_ = new DpxAlan(QStringLiteral("Tarih"), true, tarih_);
        alanlar_ << std::pair{QStringLiteral("planlanan_tarih"), tarihAlani_};
        auto *saatAlani = new DpxAlan(QStringLiteral("Saat"), false, saat_);
        alanlar_ << std::pair{QStringLiteral("planlanan_saat"), saatAlani};
        d->addWidget(new DpxIkili(tarihAlani_, saatAlani));

        // The counter takes the trimmed length, so blanks at the ends do not count: a title of two
        // blanks and abc shows 3. QString::size() counts UTF-16 units, so an emoji usually counts
        // as two or more.
        baslikSayaci_ = new DjPlanSayacliEtiket(QStringLiteral("Başlık"), int(f_.baslik.trimmed().size()),
                                                DjPlanFormu::kBaslikSiniri);
        d->addWidget(baslikSayaci_);
        baslik_ = new DpxGirdi({.metin = f_.baslik,
                                .ipucu = QStringLiteral("Örn. Sonbahar koleksiyonu tanıtımı"),
                                .degisti =
                                    [ben](const QString &t) {
                                        if (ben && ben->baslikSayaci_)
                                            ben->baslikSayaci_->sayiAyarla(int(t.trimmed().size()));
                                    },
                                .otomatikOdak = f_.yeniMi() && duzenle});
        baslik_->setObjectName(QStringLiteral("baslik"));
        d->addWidget(baslik_);

        d->addWidget(new DpxEtiket(QStringLiteral("Metin")));
        // Has no change callback: the text is read by oku() when it is needed.
        metin_ = new DjPlanCokSatir({.metin = f_.metin,
                                     .ipucu = QStringLiteral("Paylaşım metni ya da içerik fikri…"),
                                     .enAzSatir = 4,
                                     .enFazlaSatir = 10});
        metin_->setObjectName(QStringLiteral("metin"));
        d->addWidget(metin_);

        hashtagSayaci_ = new DjPlanSayacliEtiket(QStringLiteral("Hashtag"), int(f_.hashtag.trimmed().size()),
                                                 DjPlanFormu::kHashtagSiniri);
        d->addWidget(hashtagSayaci_);
        hashtag_ = new DjPlanCokSatir({.metin = f_.hashtag,
                                       .ipucu = QStringLiteral("#kampanya #yenisezon"),
                                       .enAzSatir = 2,
                                       .enFazlaSatir = 4,
                                       .degisti = [ben](const QString &t) {
                                           if (ben && ben->hashtagSayaci_)
                                               ben->hashtagSayaci_->sayiAyarla(int(t.trimmed().size()));
                                       }});
        hashtag_->setObjectName(QStringLiteral("hashtag"));
        d->addWidget(hashtag_);

        sorumlu_ = new DpxSecici<qint64>(f_.sorumluId, djSecenekler(f_.personelSecenekleri(m)),
                                         [ben](const qint64 &id) {
                                             if (ben)
                                                 ben->f_.sorumluId = id;
                                         });
        sorumlu_->setObjectName(QStringLiteral("sorumlu"));
        d->addWidget(new DpxAlan(QStringLiteral("Sorumlu"), false, sorumlu_));

        d->addWidget(new DpxEtiket(QStringLiteral("Notlar")));
        notlar_ = new DjPlanCokSatir(
            {.metin = f_.notlar, .ipucu = QStringLiteral("İsteğe bağlı"), .enAzSatir = 2, .enFazlaSatir = 8});
        notlar_->setObjectName(QStringLiteral("notlar"));
        d->addWidget(notlar_);

        d->addWidget(
            DjPlanBilgiSatiri::notr(QStringLiteral("Kaydedilen plan, firmanın takvimine (tüm kullanıcılara "
                                                   "görünür) etkinlik ve hatırlatma olarak eklenir."),
                                    DjPlanBilgiSatiri::kTakvim));
        // Gives the shell the fields of this form, so that alanHatalariAyarla() can mark them by
        // key.
        if (kabuk_)
            for (const auto &[anahtar, alan] : std::as_const(alanlar_))
                kabuk_->alanKaydet(anahtar, alan);
        // Comes last, because it touches each picker, box and input made above.
        okunabilirlikAyarla();
        return w;
    }

    // The date and hour boxes and what may be edited (the right, a save running).
    void okunabilirlikAyarla() {
        // The busy signal can arrive while a loading notice is shown and no controls exist.
        if (!formVar_)
            return;
        const bool acik = duzenleyebilir() && !mesgul();
        const QPointer<PlanPenceresi> ben(this);
        for (QWidget *w :
             {static_cast<QWidget *>(musteri_), static_cast<QWidget *>(platform_),
              static_cast<QWidget *>(tur_), static_cast<QWidget *>(durum_), static_cast<QWidget *>(sorumlu_)})
            w->setEnabled(acik);
        // The pickers are disabled, while the text inputs become read-only and go on showing their
        // text.
        baslik_->setSaltOkunur(!acik);
        for (DjPlanCokSatir *c : {metin_, hashtag_, notlar_})
            c->saltOkunurAyarla(!acik);
        tarih_->ayarla(f_.tarih ? djGunMetni(*f_.tarih) : QStringLiteral("Tarih seçin"), !f_.tarih);
        // An empty tap action is what disables the box. The clear action is left empty in either
        // case, since a plan needs its date.
        tarih_->eylemlerAyarla(acik ? std::function<void()>([ben] {
                                   if (ben)
                                       ben->tarihSec();
                               })
                                    : std::function<void()>(),
                               {});
        // A past day gives a hint under the field; the choice itself stands.
        tarihAlani_->setIpucu(f_.tarih && djGecmisGun(*f_.tarih) ? QStringLiteral("Seçilen tarih geçmişte.")
                                                                 : QString());
        saat_->ayarla(f_.saat ? djSaatMetni(*f_.saat) : QStringLiteral("Saat yok (isteğe bağlı)"), !f_.saat);
        // The clear action is passed whenever an hour is set, even while editing is closed; the
        // box hides its cross as long as it has no tap action.
        saat_->eylemlerAyarla(acik ? std::function<void()>([ben] {
                                  if (ben)
                                      ben->saatSec();
                              })
                                   : std::function<void()>(),
                              f_.saat ? std::function<void()>([ben] {
                                  if (!ben)
                                      return;
                                  ben->f_.saat.reset();
                                  // Draws the box again with the prompt text, and by that replaces
                                  // the very callback that is running; the box calls a copy of it.
                                  ben->okunabilirlikAyarla();
                              })
                                      : std::function<void()>());
    }

    // The values as typed.
    DjPlanFormu oku() const {
        // Works on a copy and leaves f_ alone, so kirli() can call it at any moment. With no form
        // the values held in f_ come back as they are.
        DjPlanFormu f = f_;
        if (formVar_ && baslik_) {
            f.baslik = baslik_->metin();
            f.metin = metin_->metin();
            f.hashtag = hashtag_->metin();
            f.notlar = notlar_->metin();
        }
        return f;
    }

    QCoro::Task<> tarihSec() {
        const QPointer<PlanPenceresi> ben(this);
        const QDate bugun = QDate::currentDate();
        const QDate baslangic = f_.tarih.value_or(bugun);
        // The choice runs from 1 January three years back to 31 December three years ahead,
        // counted from the current year.
        const QDate enAz(bugun.year() - 3, 1, 1);
        const QDate enFazla(bugun.year() + 3, 12, 31);
        const std::optional<QDate> gun = co_await dpxTarihSor(this, baslangic, enAz, enFazla);
        // A cancelled dialog gives no value, and the day chosen before stays.
        if (!ben || !gun)
            co_return;
        f_.tarih = *gun;
        okunabilirlikAyarla();
    }

    QCoro::Task<> saatSec() {
        const QPointer<PlanPenceresi> ben(this);
        // Without an hour the dialog starts at 12:00; f_.saat stays empty unless the user
        // confirms.
        const QTime baslangic = f_.saat.value_or(QTime(12, 0));
        const std::optional<QTime> saat = co_await dpxSaatSor(this, baslangic, 5);
        if (!ben || !saat)
            co_return;
        f_.saat = *saat;
        okunabilirlikAyarla();
    }

    QCoro::Task<> kaydet() {
        // Tests everything again, because the rights or the busy state may have changed since the
        // button was drawn. A read-back in progress also blocks, as it may still find the earlier
        // plan stored.
        if (!kabuk_ || mesgul() || !formVar_ || !duzenleyebilir() || (akis_ && akis_->sorguluyor()))
            co_return;
        const QPointer<PlanPenceresi> ben(this);
        // Stores the typed texts, so that the check, the question, the body and the closing
        // message use the same values.
        f_ = oku();
        if (const std::optional<DjPlanFormu::Red> red = f_.denetle()) {
            // The refusal names one field: that field is marked, the dialog explains, and nothing
            // is sent.
            kabuk_->alanHatalariAyarla({{red->alan, red->metin}});
            co_await dpxHata(this, red->baslik, red->metin);
            co_return;
        }
        // Removes the marks left by an earlier try before this one goes on.
        kabuk_->alanHatalariAyarla({});
        if (f_.iptalSorulur()) {
            DpxOnayAyari soru{.metin = f_.ozet(),
                              .maddeler = {QStringLiteral(
                                  "Plan iptal durumuna geçer; takvimdeki etkinliği de iptal edilir.")},
                              .tehlike = true};
            const QString baslik = QStringLiteral("Plan iptal olarak kaydedilsin mi?");
            const QString onay = QStringLiteral("İptal olarak kaydet");
            const bool evet = co_await dpxOnay(this, baslik, onay, std::move(soru));
            // The window was closed or the question answered with no; nothing has been sent yet.
            if (!ben || !evet)
                co_return;
        }
        // Built once, after the question. The lambdas below copy it, so later changes in the form
        // cannot alter what is sent.
        const Json govde = f_.govde();
        const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
        PlanKaydi::Yazma yazma;
        if (akis_) {
            Akis *akis = akis_;
            Akis::Gonderim gonderim =
                istemci.gonderim<DjKayit>([govde](const DijitalIstemci &c, QString kimlik) {
                    return c.planKaydet(govde, std::move(kimlik));
                });
            yazma = [akis, govde, gonderim] {
                return akis->yaz(govde, gonderim);
            };
        } else {
            // An edit: its own request id, the same while the body is unchanged.
            if (!duzenlemeKimligi_ || duzenlemeGovdesi_ != govde) {
                duzenlemeKimligi_ = modulIslemIdUret();
                duzenlemeGovdesi_ = govde;
            }
            const QString kimlik = *duzenlemeKimligi_;
            yazma = [istemci, govde, kimlik] {
                return formIstegi(istemci.planKaydet(govde, kimlik));
            };
        }
        // The band's own "Durumu sorgula" reads an open create back; a refusal goes to the
        // window's dialog.
        PlanKaydi::Ayar ayar{.akis = akis_,
                             .hemenOku = false,
                             .reddet = [ben](const QString &metin, const std::optional<DjHata> &hata) {
                                 if (!ben)
                                     return;
                                 // With an error object the common path marks the fields and shows
                                 // the dialog. Without one there is just a message, which is
                                 // titled here by comparing it with kOncekiBulunamadi.
                                 if (hata) {
                                     ben->sonucuUygula(std::nullopt, hata);
                                     return;
                                 }
                                 if (ben->bagi_)
                                     ben->bagi_->ciz();
                                 ben->hataGoster(metin == YazmaAkisiTemeli::kOncekiBulunamadi
                                                     ? QStringLiteral("Önceki plan bulunamadı")
                                                     : QStringLiteral("Sonuç belirsiz"),
                                                 metin);
                             }};
        QCoro::Task<PlanKaydi::Sonuc> kayit =
            PlanKaydi::kaydet(kabuk_->durum(), std::move(yazma), std::move(ayar));
        const PlanKaydi::Sonuc s = co_await std::move(kayit);
        // Nothing was sent, so there is no outcome to apply.
        if (!ben || s.gonderilmedi)
            co_return;
        // A result together with a message means that an earlier create was found stored while the
        // present form was not sent, so the user is told that the changes are not in it.
        if (s.sonuc && !s.durumHatasi.isEmpty())
            // The open plan was found stored: the window ends with it, never a second one.
            dpxBildirim(
                window(), QStringLiteral("Önceki plan sunucuda bulundu"),
                {.alt = QStringLiteral("Değişikliğiniz gönderilmedi; planı takvimden açıp düzenleyin.")});
        // A refusal has already gone through reddet above; passing it on here too would show its
        // dialog twice.
        if (s.sonuc || s.belirsiz)
            sonucuUygula(s.sonuc, s.hata);
    }

    void sonucuUygula(const std::optional<DjKayit> &sonuc, const std::optional<DjHata> &hata) {
        if (!kabuk_)
            return;
        // The flow's own stage counts as well, so a create that it knows to be stored closes the
        // window even when no result is passed in.
        if (sonuc || (akis_ && akis_->asama() == YazmaAsamasi::basarili)) {
            dijitalTakvimiTazele(oturum_);
            dpxBildirim(window(),
                        f_.yeniMi() ? QStringLiteral("İçerik planı eklendi")
                                    : QStringLiteral("İçerik planı güncellendi"),
                        {.alt = f_.ozet()});
            // The busy signal makes altiCiz() take the actions off the footer, so nothing can be
            // pressed twice while the window closes.
            kabuk_->mesgulOl(true); // closes still busy
            kabuk_->bitir(true);
            return;
        }
        if (bagi_) {
            bagi_->metniYenile();
            bagi_->ciz();
        }
        if (!hata)
            return;
        // It is not known whether the write was stored. The request id of an edit is kept in this
        // case, so that a repeat with the same body goes out under it.
        if (hata->belirsiz()) {
            // What was stored shows in the month before anything else is pressed.
            dijitalTakvimiTazele(oturum_);
            altiCiz(true);
            // For a new plan the band reports the open outcome. An edit has no band, so it needs
            // the dialog.
            if (!akis_)
                hataGoster(QStringLiteral("Kaydedilemedi"), hata->message());
            return;
        }
        // A new plan replaces the marks even with an empty list, which clears old ones; an edit
        // touches them when the error names fields.
        if (akis_ || !modulAlanHatalari(*hata).isEmpty()) {
            const QList<std::pair<QString, QString>> alanlar = modulAlanHatalari(*hata);
            kabuk_->alanHatalariAyarla(alanlar);
        }
        // The server gave a definite refusal, so the next try is a new request with its own id,
        // even if the body is the same.
        duzenlemeKimligi_.reset();
        hataGoster(QStringLiteral("Kaydedilemedi"), djHataMetni(*hata));
    }

    // Takes its texts by value because sonucuUygula() calls it without awaiting it: the coroutine
    // outlives the caller's locals while the dialog is open.
    QCoro::Task<> hataGoster(QString baslik, QString metin) {
        co_await dpxHata(this, std::move(baslik), std::move(metin));
    }

    QCoro::Task<> sil() {
        // Checked again at the press, like in kaydet(): the right may be gone or a save may have
        // started.
        if (!kabuk_ || mesgul() || f_.yeniMi() || !silebilir())
            co_return;
        const QPointer<PlanPenceresi> ben(this);
        DpxOnayAyari soru{
            .metin = oku().ozet(),
            .maddeler = {QStringLiteral("Firmanın takvimindeki etkinliği ve hatırlatması da kaldırılır."),
                         QStringLiteral("Bu işlem geri alınamaz.")},
            .tehlike = true};
        const QString baslik = QStringLiteral("İçerik planı silinsin mi?");
        const QString onay = QStringLiteral("Sil");
        const bool evet = co_await dpxOnay(this, baslik, onay, std::move(soru));
        if (!ben || !evet || !kabuk_)
            co_return;
        // Made on the first confirmed try and kept while the outcome is unclear, so a repeated
        // deletion carries the same id.
        if (!silmeKimligi_)
            silmeKimligi_ = modulIslemIdUret();
        const QString kimlik = *silmeKimligi_;
        const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
        // Copied out, so the request does not depend on this widget being alive.
        const qint64 id = f_.id;
        PlanKaydi::Yazma yazma = [istemci, id, kimlik] {
            return formIstegi(istemci.planSil(id, kimlik));
        };
        // A refusal goes to the window's dialog, below.
        PlanKaydi::Ayar ayar{.reddet = [](const QString &, const std::optional<DjHata> &) {
        }};
        QCoro::Task<PlanKaydi::Sonuc> silme =
            PlanKaydi::kaydet(kabuk_->durum(), std::move(yazma), std::move(ayar));
        const PlanKaydi::Sonuc s = co_await std::move(silme);
        // The shell is tested too, since the success path below closes the window through it.
        if (!ben || s.gonderilmedi || !kabuk_)
            co_return;
        if (s.sonuc) {
            dijitalTakvimiTazele(oturum_);
            dpxBildirim(window(), QStringLiteral("İçerik planı silindi"), {.alt = oku().ozet()});
            kabuk_->mesgulOl(true); // closes still busy
            kabuk_->bitir(true);
            co_return;
        }
        // The plan may be gone although the answer was lost, so the calendar is read again and the
        // id kept. After a definite refusal the id is dropped and the next try gets a new one.
        if (s.hata && s.hata->belirsiz())
            dijitalTakvimiTazele(oturum_);
        else
            silmeKimligi_.reset();
        const QString hataBasligi = QStringLiteral("Silinemedi");
        // A failure without an error object still has its message in durumHatasi.
        const QString metin = s.hata ? djHataMetni(*s.hata) : s.durumHatasi;
        co_await dpxHata(this, hataBasligi, metin);
    }

    Kapsayici &oturum_;
    // The working values: picks go in at once, typed texts when oku() is stored back.
    DjPlanFormu f_;
    // The values that kirli() compares with; set at construction and again after a lookup.
    DjPlanFormu ilk_;
    bool yukleniyor_ = false;
    std::exception_ptr yuklemeHatasi_;
    SaglayiciAilesi<int, DjPlanMeta>::Izleme meta_;
    SaglayiciAilesi<int, DjYetki>::Izleme yetki_;
    // Becomes null by itself when the shell is destroyed, which is why methods test it before use.
    QPointer<DjPlanKabugu> kabuk_;
    QVBoxLayout *dikey_ = nullptr;
    // The content now shown below the band, either a loading notice or the form; icerikKoy()
    // replaces it.
    QWidget *icerik_ = nullptr;
    // Set for a new plan, together with bagi_; null for an existing one.
    Akis *akis_ = nullptr;
    Bagi *bagi_ = nullptr;
    DjPlanSilDugmesi *sil_ = nullptr;
    bool formVar_ = false;
    bool formHakki_ = false;
    bool formMetasi_ = false;
    // Key and field pairs of the form on screen, filled again by each formKur().
    QList<std::pair<QString, DpxAlan *>> alanlar_;
    DpxSecici<qint64> *musteri_ = nullptr;
    DpxSecici<qint64> *platform_ = nullptr;
    DpxSecici<QString> *tur_ = nullptr;
    DpxSecici<QString> *durum_ = nullptr;
    DpxSecici<qint64> *sorumlu_ = nullptr;
    DjPlanTarihKutusu *tarih_ = nullptr;
    DjPlanTarihKutusu *saat_ = nullptr;
    DpxAlan *tarihAlani_ = nullptr;
    DjPlanSayacliEtiket *baslikSayaci_ = nullptr;
    DjPlanSayacliEtiket *hashtagSayaci_ = nullptr;
    DpxGirdi *baslik_ = nullptr;
    DjPlanCokSatir *metin_ = nullptr;
    DjPlanCokSatir *hashtag_ = nullptr;
    DjPlanCokSatir *notlar_ = nullptr;
    // The id of the last edit and, below, the body it was made for; the two are compared and
    // replaced together.
    std::optional<QString> duzenlemeKimligi_;
    Json duzenlemeGovdesi_ = Json::object();
    std::optional<QString> silmeKimligi_;
};

} // namespace

QCoro::Task<bool> dijitalPlanPenceresi(QWidget *baglam, Kapsayici &oturum, QString gun,
                                       DjPlanAcilisi acilis) {
    DjPlanFormu formu;
    bool aranacak = false;
    // A given record comes first, then an id to look up, then a new plan. With both a record and
    // an id the record is used and no request is made.
    if (acilis.plan) {
        formu = DjPlanFormu::kayittan(*acilis.plan);
    } else if (acilis.planId > 0) {
        formu = DjPlanFormu::arananPlan(acilis.planId, gun, acilis.cariId);
        aranacak = true;
    } else {
        formu = DjPlanFormu::yeni(gun, acilis.cariId);
    }
    auto *govde = new PlanPenceresi(oturum, std::move(formu), aranacak);
    auto *kabuk = new DjPlanKabugu({.baslik = QStringLiteral("İçerik Planı"),
                                    .govde = govde,
                                    .genislik = 720,
                                    .pasifIpucu = kYukleniyor});
    // Before the shell is opened, so that it already has its title, content and test for unsaved
    // changes when it appears.
    govde->kabukAyarla(kabuk);
    // The caller gets the body at this point, before the wait for the window's result begins.
    if (acilis.acildi)
        acilis.acildi(govde);
    std::function<bool()> kirli; // the window's own test, set by its body
    std::function<QCoro::Task<bool>()> soru = std::move(acilis.ayrilmaSorusu);
    const bool sonuc = co_await djPlanKabuguAc(baglam, kabuk, std::move(kirli), std::move(soru));
    co_return sonuc;
}

} // namespace tarvix
