/*
 * Shows, saves and deletes one agency task in a form that sits inside a dialog shell. The values
 * live in form_: the widgets write into it through callbacks, and the drawing code reads them back
 * from it. Changes of the metadata, the permissions or the busy state lead to ciz(), which picks
 * between a waiting panel, a first build and a redraw. A new task is sent through a flow that
 * remembers a lost answer, while edits and deletes take their operation ids from
 * djGorevKimlikleri. The function at the end joins form and shell, waits for the dialog and then
 * settles the flow, which is made to outlive the form.
 */
#include "app/ekranlar/dijital/gorev/dijital_gorev_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_bekleyen.h"
#include "app/ekranlar/dijital/dj_onceki_turler.h"
#include "app/ekranlar/dijital/dj_duzen.h"
#include "app/ekranlar/dijital/dj_gecis.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_hata_kutusu.h"
#include "app/ekranlar/dijital/gonderi/dj_stil.h"
#include "app/ekranlar/dijital/gonderi/dj_takvim_verisi.h"
#include "app/ekranlar/dijital/gorev/dj_gorev_panosu.h"
#include "app/ekranlar/dijital/plan/dj_plan_kabugu.h"
#include "app/ekranlar/dijital/plan/dj_plan_kontrolleri.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_duzen_bosaltma.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/kit/sarmali_duzen.h"

#include <nlohmann/json.hpp>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

using Akis = DijitalGorevPenceresi::Akis;
using GorevKaydi = FormKaydi<DjKayit, DjHata>;

// The outcome is shown by the window's own dialog, not under the fields.
void dialogdaGoster(const QString &, const std::optional<DjHata> &) {}

const QString kIptalMaddesi =
    QStringLiteral("Görev İptal durumuna geçer; kanbanda yalnız arşiv açıkken görünür.");

// A priority's chip: a dot and the label in its colour when chosen (13 % fill, 1.4 px border,
// bold), white with a light border otherwise; 140 ms between the two.
class OncelikCipi : public QAbstractButton {
public:
    // The chosen state is fixed for a chip's lifetime: it is not checkable, and a click makes the
    // window replace the whole row. The transition value therefore starts at its end state, 1 for
    // the chosen chip and 0 for the others.
    OncelikCipi(const QString &etiket, const QColor &renk, bool secili, bool etkin, QWidget *ust)
        : QAbstractButton(ust), renk_(renk), secili_(secili), gecis_(secili ? 1 : 0) {
        setText(etiket);
        setObjectName(QStringLiteral("oncelikCipi"));
        setCheckable(false);
        setEnabled(etkin);
        setCursor(etkin ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // The widget's font is bold even for a chip that is not chosen, because sizeHint()
        // measures with it. Painting picks the weight itself, so a chip keeps its width when it is
        // chosen and the row does not shift.
        QFont f = font();
        f.setBold(true);
        setFont(f);
        djGecisAnimasyonu(this, 140, &gecis_);
    }
    bool secili() const { return secili_; }
    // A label 50 px wide gives a chip of 86 px: the text starts at 24, after the dot, and its
    // rectangle is 86 - 28 = 58 px wide, which leaves 8 px to spare.
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text()) + 36, 30}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The inset is half of the 1.4 px pen, so the thicker border is drawn fully inside the
        // widget instead of being cut at its edge.
        const QRectF r = QRectF(rect()).adjusted(0.7, 0.7, -0.7, -0.7);
        QColor zemin = renk_;
        // The tint grows with the transition: halfway, at 0.5, the alpha is 0.065. At exactly 0
        // the brush below is plain white instead of a fully transparent colour.
        zemin.setAlphaF(0.13 * gecis_);
        const QColor beyaz = QColor::fromRgba(Tema::Palet::beyaz);
        p.setBrush(gecis_ > 0 ? zemin : beyaz);
        p.setPen(QPen(secili_ ? renk_ : QColor::fromRgba(Tema::Palet::gri300), secili_ ? 1.4 : 1));
        p.drawRoundedRect(r, 8, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(renk_);
        p.drawEllipse(QPointF(14, height() / 2.0), 4, 4);
        QFont f = font();
        f.setBold(secili_);
        p.setFont(f);
        p.setPen(secili_ ? renk_ : QColor::fromRgba(Tema::Palet::gri800));
        p.drawText(QRectF(24, 0, width() - 28, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    QColor renk_;
    bool secili_;
    qreal gecis_;
};

// Turns text keys into the numeric values of the id pickers. A key that is not a number would
// become 0, the value of the "none" entry, so callers pass ids written with QString::number.
QList<DpxSecenek<qint64>> secenekler(const DjSozluk &s) {
    QList<DpxSecenek<qint64>> l;
    for (const auto &[k, v] : s)
        l.append({k.toLongLong(), v});
    return l;
}

// The task and its column, looked up on the board and then in the archive; a task in neither is
// not found.
QCoro::Task<std::pair<DjGorev, QString>> gorevBul(DijitalIstemci istemci, qint64 id) {
    // The board is read first, and the archive is requested only when the task is not there. An
    // error of the first read leaves the function at once, without trying the archive.
    for (const bool arsiv : {false, true}) {
        const QList<DjGorevKolonu> l = co_await istemci.gorevler(0, arsiv);
        for (const DjGorevKolonu &k : l)
            for (const DjGorev &g : k.gorevler)
                if (g.id == id)
                    co_return std::pair{g, k.durum};
    }
    // Reported as an error of the same type as a failed read, so yukle() has one failure path for
    // both.
    throw DjHata(QStringLiteral("Görev bulunamadı; silinmiş olabilir."), 404, ApiErrorKind::notFound);
}

} // namespace

// Opens in one of three ways: with a whole task the form is filled at once, with only an id the
// task is fetched, and with neither it is a new task. The shell is not known yet, so the drawing
// at the end reaches only the form itself.
DijitalGorevPenceresi::DijitalGorevPenceresi(Kapsayici &oturum, qint64 cariId, std::optional<DjGorev> gorev,
                                             qint64 gorevId, QString durum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), ilkDurumArgumani_(durum), meta_(dijitalPlanMetaProvider(oturum).izle(0)),
      yetki_(dijitalYetkiProvider(oturum).izle(0)) {
    setObjectName(QStringLiteral("DijitalGorevPenceresi"));
    form_.cariId = std::max<qint64>(0, cariId);
    form_.durum = durum;
    // The id of a given task wins over the separate argument. From here on an id below 1 means a
    // new task throughout the class.
    form_.gorevId = gorev ? gorev->id : gorevId;
    dikey_ = dpxDikeyDuzen(this, 14);
    if (gorev)
        form_.doldur(*gorev, durum);

    // A new task is a create: its lost answer is read back from the board's lists (a task of that
    // title, client and status), so another input can go after it.
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    Akis::GovdeliSonuclandirma sorgu = [istemci](QString, Json govde) -> QCoro::Task<std::optional<DjKayit>> {
        // The inner lambda captures nothing and receives the client and the body as parameters.
        // Parameters are kept in the coroutine's frame, so they last through the wait even if the
        // outer function object is gone by then; captures would not.
        return [](DijitalIstemci c, Json g) -> QCoro::Task<std::optional<DjKayit>> {
            QCoro::Task<bool> arama = djYeniGorevListede(std::move(c), std::move(g));
            const bool var = co_await std::move(arama);
            // The search only answers yes or no, so an empty DjKayit stands for "found" and
            // nullopt for "not in the lists".
            co_return var ? std::optional<DjKayit>(DjKayit{}) : std::nullopt;
        }(istemci, std::move(govde));
    };
    // The flow is parented to a separate owner object, not to this window; that is what lets
    // akisiDevret() hand it over so that it lives on after the form.
    yeniAkis_ = new Akis({}, std::move(sorgu), dijitalAkisAyari(true), akisSahibi_.nesne());
    // The key is the same for each new task, so the pending record is found by the purpose, not by
    // a window.
    yeniAkis_->bekleyenDosyasiAyarla(dijitalBekleyenYazmalar(oturum_), QStringLiteral("gorev:yeni"));

    connect(&meta_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalGorevPenceresi::ciz);
    connect(&yetki_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalGorevPenceresi::ciz);
    if (!gorev && form_.gorevId > 0) {
        // Set before the call, because yukle() clears the flag when it ends. The first drawing
        // then shows waiting instead of a missing task.
        yukleniyor_ = true;
        yukle();
    }
    ciz();
}

DijitalGorevPenceresi::~DijitalGorevPenceresi() = default;

// Hands the flow's owner object to the caller, who has to delete it; dijitalGorevPenceresi() does
// so after the dialog has closed.
QObject *DijitalGorevPenceresi::akisiDevret() {
    return akisSahibi_.devret();
}

void DijitalGorevPenceresi::kabukAyarla(DjPlanKabugu *kabuk) {
    kabuk_ = kabuk;
    // The save's busy state (the one save sets it on the shell's state): the form follows it.
    connect(&kabuk->durum(), &DpxFormDurumu::mesgulDegisti, this, &DijitalGorevPenceresi::ciz);
    // The shell keeps this function and may ask after the form is destroyed; the guarded pointer
    // then answers "nothing changed".
    kabuk->kirliIslevAyarla([ben = QPointer(this)] { return ben && ben->kirli(); });
    // The constructor drew without a shell, so the title, the save action and the delete button
    // are brought up to date here.
    kabuguGuncelle();
}

std::optional<DjPlanMeta> DijitalGorevPenceresi::meta() const {
    return meta_.durum().deger;
}

// With a shell, its state is used, so that the save and the shell's buttons see the same busy
// flag. Without one, a state of the form's own is made on first use and wired to ciz() in the same
// way.
DpxFormDurumu &DijitalGorevPenceresi::durum() {
    if (kabuk_)
        return kabuk_->durum();
    if (!kendiDurumu_) {
        kendiDurumu_ = DpxFormDurumu::govdeIcin(this);
        connect(kendiDurumu_.data(), &DpxFormDurumu::mesgulDegisti, this, &DijitalGorevPenceresi::ciz);
    }
    return *kendiDurumu_;
}

// Reads the busy flag without creating the form's own state: as long as durum() has not been
// called, nothing can be in progress.
bool DijitalGorevPenceresi::kaydediliyor() const {
    return kabuk_ ? kabuk_->mesgul() : kendiDurumu_ && kendiDurumu_->mesgul();
}

bool DijitalGorevPenceresi::duzenleyebilir() const {
    return djYetkiVar(yetki_.durum(), QStringLiteral("edit"));
}

bool DijitalGorevPenceresi::silebilir() const {
    return djYetkiVar(yetki_.durum(), QStringLiteral("delete"));
}

// Compares whole request bodies instead of tracking edits, so a title changed and then typed back
// counts as unchanged. Before the form is built, or without edit permission, there is no input to
// lose and the answer is false.
bool DijitalGorevPenceresi::kirli() const {
    if (!formVar_ || !duzenleyebilir())
        return false;
    return form_.govde(djGorevDurumlari(meta())) != ilkGovde_;
}

QCoro::Task<> DijitalGorevPenceresi::yukle() {
    const QPointer<DijitalGorevPenceresi> ben(this);
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    const qint64 id = form_.gorevId;
    QCoro::Task<IstekYaniti<std::pair<DjGorev, QString>>> gorev = yanitiBekle(gorevBul(istemci, id));
    const IstekYaniti<std::pair<DjGorev, QString>> yanit = co_await std::move(gorev);
    // The window can be closed while the read is under way, so no member may be touched before
    // this check.
    if (!ben)
        co_return;
    yukleniyor_ = false;
    if (const auto &bulunan = yanit.deger) {
        form_.doldur(bulunan->first, bulunan->second);
        yukleHatasi_ = nullptr;
    } else {
        yukleHatasi_ = yanit.hata;
    }
    ciz();
}

// The old error is dropped and the waiting panel drawn before the read starts, so the retry shows
// at once.
void DijitalGorevPenceresi::yenidenYukle() {
    yukleniyor_ = true;
    yukleHatasi_ = nullptr;
    ciz();
    yukle();
}

// Runs with each ciz(), because the title, the actions and the delete button all depend on
// permissions, loading and the busy state. Before kabukAyarla() it does nothing.
void DijitalGorevPenceresi::kabuguGuncelle() {
    if (!kabuk_)
        return;
    const bool yeni = form_.gorevId < 1;
    kabuk_->baslikAyarla(yeni               ? QStringLiteral("Yeni Görev")
                         : duzenleyebilir() ? QStringLiteral("Görevi Düzenle")
                                            : QStringLiteral("Görev"));
    QStringList alt;
    if (form_.gorev) {
        if (!form_.gorev->cariAdi.isEmpty())
            alt << form_.gorev->cariAdi;
        if (!form_.gorev->sorumluAd.isEmpty())
            alt << form_.gorev->sorumluAd;
    }
    kabuk_->altBaslikAyarla(alt.join(QStringLiteral(" · ")));
    // Saving needs the metadata and, for an existing task, the loaded record. Until then the shell
    // gets an empty function together with the text that explains the wait.
    const bool hazir = meta() && (yeni || form_.gorev);
    const QPointer<DijitalGorevPenceresi> ben(this);
    kabuk_->durumAyarla(duzenleyebilir(),
                        hazir ? std::function<void()>([ben] {
                            if (ben)
                                ben->kaydet();
                        })
                              : std::function<void()>(),
                        QStringLiteral("Bilgiler yükleniyor"));
    // The button is found by the object name that dijitalGorevPenceresi() gives it; if the two
    // names differ, this block is silently skipped.
    if (auto *s = kabuk_->findChild<DjPlanSilDugmesi *>(QStringLiteral("gorevSil"))) {
        s->setVisible(form_.gorevId > 0 && form_.gorev && silebilir());
        // While a write is running the button gets an empty action, so a delete cannot be started
        // on top of a save.
        s->eylemAyarla(kaydediliyor() ? std::function<void()>() : std::function<void()>([ben] {
            if (ben)
                ben->sil();
        }));
    }
}

// The single entry for redrawing: a waiting or error panel while the task or the metadata is
// lacking, a full build once both are there, and after that only the parts that change.
void DijitalGorevPenceresi::ciz() {
    kabuguGuncelle();
    const SaglayiciDurumu<DjPlanMeta> &m = meta_.durum();
    const bool kayitYok = form_.gorevId > 0 && !form_.gorev;
    if (kayitYok || !m.deger) {
        {
            // Clearing this makes the next successful draw build the form anew; the values are
            // still in form_.
            formVar_ = false;
            if (icerik_) {
                icerik_->hide();
                // This can run inside a click of the panel being replaced, as with its retry
                // button. Deferred deletion lets that handler return before its widget is
                // destroyed; hiding removes it from view at once.
                icerik_->deleteLater();
            }
            const QPointer<DijitalGorevPenceresi> ben(this);
            // A missing task is shown ahead of missing metadata, and each has its own retry: one
            // reads the task again, the other renews the metadata, whose signal leads back here.
            if (kayitYok)
                icerik_ = new DjPlanYukleniyor(yukleniyor_ ? nullptr : yukleHatasi_, [ben] {
                    if (ben)
                        ben->yenidenYukle();
                });
            else
                icerik_ = new DjPlanYukleniyor(m.yukleniyor ? nullptr : m.hata,
                                               [this] { dijitalPlanMetaProvider(oturum_).yenile(0); });
            dikey_->addWidget(icerik_);
        }
        return;
    }
    // The title and description boxes are kept once built, so a redraw in the middle of typing
    // does not take away the cursor or the text.
    if (!formVar_)
        formuKur();
    else
        parcalariCiz();
}

// Creates the lasting widgets and three empty containers for the pickers, the chips and the date
// with the status. parcalariCiz() fills those here and again on each later redraw.
void DijitalGorevPenceresi::formuKur() {
    if (icerik_) {
        icerik_->hide();
        icerik_->deleteLater();
    }
    formVar_ = true;
    icerik_ = new QWidget(this);
    icerik_->setObjectName(QStringLiteral("gorevFormu"));
    auto *d = dpxDikeyDuzen(icerik_, 14);
    const QPointer<DijitalGorevPenceresi> ben(this);
    const bool yaz = duzenleyebilir() && !kaydediliyor();

    kilitNotu_ = DjPlanBilgiSatiri::notr(
        QStringLiteral("Bu görevi düzenleme yetkiniz yok; yalnız görüntüleyebilirsiniz."),
        DjPlanBilgiSatiri::kKilit);
    kilitNotu_->setObjectName(QStringLiteral("kilitNotu"));
    kilitNotu_->setVisible(!duzenleyebilir());
    d->addWidget(kilitNotu_);

    sayac_ = new DjPlanSayacliEtiket(QStringLiteral("Başlık"), int(form_.baslik.trimmed().size()),
                                     DjGorevFormu::kBaslikSiniri, true);
    d->addWidget(sayac_);
    baslik_ = new DpxGirdi({.metin = form_.baslik,
                            .ipucu = QStringLiteral("Örn. Ekim içerik takvimini hazırla"),
                            .saltOkunur = !yaz,
                            .degisti =
                                [ben](const QString &m) {
                                    if (!ben)
                                        return;
                                    ben->form_.baslik = m;
                                    // Surrounding spaces are not counted, here as in the starting
                                    // value: "  Ekim " counts as 4.
                                    ben->sayac_->sayiAyarla(int(m.trimmed().size()));
                                },
                            .otomatikOdak = form_.gorevId < 1});
    baslik_->setObjectName(QStringLiteral("gorevBasligi"));
    d->addWidget(baslik_);

    seciciler_ = new QWidget(icerik_);
    dpxDikeyDuzen(seciciler_);
    d->addWidget(seciciler_);

    auto *oncelik = new QWidget(icerik_);
    auto *ol = dpxDikeyDuzen(oncelik, 6);
    ol->addWidget(new DpxEtiket(QStringLiteral("Öncelik")));
    cipler_ = new QWidget(oncelik);
    new SarmaliDuzen(6, 6, false, cipler_);
    ol->addWidget(cipler_);
    d->addWidget(oncelik);

    tarihDurum_ = new QWidget(icerik_);
    dpxDikeyDuzen(tarihDurum_);
    d->addWidget(tarihDurum_);

    auto *ac = new QWidget(icerik_);
    auto *al = dpxDikeyDuzen(ac, 6);
    al->addWidget(new DpxEtiket(QStringLiteral("Açıklama")));
    aciklama_ = new DjPlanCokSatir({.metin = form_.aciklama,
                                    .ipucu = QStringLiteral("Görevin ayrıntıları, bağlantılar, notlar…"),
                                    .enAzSatir = 4,
                                    .enFazlaSatir = 10,
                                    .saltOkunur = !yaz,
                                    .degisti = [ben](const QString &m) {
                                        if (ben)
                                            ben->form_.aciklama = m;
                                    }});
    aciklama_->setObjectName(QStringLiteral("gorevAciklamasi"));
    al->addWidget(aciklama_);
    d->addWidget(ac);
    d->addWidget(DjPlanBilgiSatiri::notr(
        QStringLiteral("Teslim tarihi olan görev, firmanın takvimine (tüm "
                       "kullanıcılara görünür) etkinlik ve hatırlatma olarak eklenir."),
        DjPlanBilgiSatiri::kTakvim));
    dikey_->addWidget(icerik_);
    parcalariCiz();
    // The starting point for kirli(), made by the same call with the same status list, so a later
    // difference can only come from changed values or a changed status list.
    ilkGovde_ = form_.govde(djGorevDurumlari(meta()));
}

// Rebuilds the pickers, the chips and the date box from form_ and updates the read-only state of
// the text boxes. Nothing is read from the old widgets, since their callbacks have already stored
// each choice.
void DijitalGorevPenceresi::parcalariCiz() {
    const QPointer<DijitalGorevPenceresi> ben(this);
    const std::optional<DjPlanMeta> m = meta();
    const bool yaz = duzenleyebilir() && !kaydediliyor();
    kilitNotu_->setVisible(!duzenleyebilir());
    baslik_->setSaltOkunur(!yaz);
    aciklama_->saltOkunurAyarla(!yaz);

    // Client and responsible person.
    dpxDuzeniSonraBosalt(seciciler_->layout());
    DjSozluk cariler{{QStringLiteral("0"), QStringLiteral("Genel (müşteriye bağlı değil)")}};
    bool cariVar = form_.cariId < 1;
    for (const DjCariSecenek &c : m ? m->musteriler : QList<DjCariSecenek>{}) {
        cariler.append(
            {QString::number(c.id), c.ad.isEmpty() ? QStringLiteral("Müşteri #%1").arg(c.id) : c.ad});
        cariVar = cariVar || c.id == form_.cariId;
    }
    // A task may belong to a client the metadata does not list. With client 42 and a list of 7 and
    // 9, an entry for 42 is added, so the picker can show the stored client instead of having no
    // matching entry.
    if (!cariVar)
        cariler.append({QString::number(form_.cariId),
                        form_.cariAdi.isEmpty() ? QStringLiteral("Seçili müşteri") : form_.cariAdi});
    // Only the value is stored, with no redraw: the other parts do not depend on the client.
    auto *cs = new DpxSecici<qint64>(form_.cariId, secenekler(cariler), [ben](const qint64 &id) {
        if (ben)
            ben->form_.cariId = std::max<qint64>(0, id);
    });
    cs->setObjectName(QStringLiteral("gorevCarisi"));
    cs->setEnabled(yaz);
    DjSozluk kisiler{{QStringLiteral("0"), QStringLiteral("Atanmamış")}};
    bool kisiVar = form_.sorumluPersonelId < 1;
    for (const DjSecenek &p : m ? m->personeller : QList<DjSecenek>{}) {
        kisiler.append(
            {QString::number(p.id), p.ad.isEmpty() ? QStringLiteral("Personel #%1").arg(p.id) : p.ad});
        kisiVar = kisiVar || p.id == form_.sorumluPersonelId;
    }
    // The same rule as for the client, but without a stored name the label shows the person's id.
    if (!kisiVar)
        kisiler.append({QString::number(form_.sorumluPersonelId),
                        form_.sorumluAd.isEmpty()
                            ? QStringLiteral("Personel #%1").arg(form_.sorumluPersonelId)
                            : form_.sorumluAd});
    auto *ks = new DpxSecici<qint64>(form_.sorumluPersonelId, secenekler(kisiler), [ben](const qint64 &id) {
        if (ben)
            ben->form_.sorumluPersonelId = std::max<qint64>(0, id);
    });
    ks->setObjectName(QStringLiteral("gorevSorumlusu"));
    ks->setEnabled(yaz);
    seciciler_->layout()->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Müşteri"), false, cs),
                                                 new DpxAlan(QStringLiteral("Sorumlu"), false, ks)));

    // Priority chips: the options' order, a code they lack as one more chip.
    dpxDuzeniSonraBosalt(cipler_->layout());
    DjSozluk oncelikler = djOncelikler(m);
    if (std::none_of(oncelikler.cbegin(), oncelikler.cend(),
                     [this](const auto &k) { return k.first == form_.oncelik; }))
        oncelikler.append({form_.oncelik, form_.oncelik});
    for (const auto &[kod, ad] : oncelikler) {
        auto *c = new OncelikCipi(ad, djOncelikRengi(kod), kod == form_.oncelik, yaz, cipler_);
        c->setProperty("kod", kod);
        // The loop's names refer into a list that ends with this call, while the click comes
        // later, so the handler needs its own copy of the code.
        const QString k = kod;
        connect(c, &QAbstractButton::clicked, this, [ben, k] {
            if (ben)
                ben->oncelikSec(k);
        });
        cipler_->layout()->addWidget(c);
    }

    // Due day and status.
    dpxDuzeniSonraBosalt(tarihDurum_->layout());
    // An empty function switches an action off: without write access neither picking nor clearing
    // is offered, and clearing also needs a day to clear.
    auto *tarih = new DjPlanTarihKutusu(
        form_.teslim ? djGunMetni(*form_.teslim) : QStringLiteral("Teslim tarihi yok"), Ikon{0xf073},
        yaz ? std::function<void()>([ben] {
            if (ben)
                ben->teslimSec();
        })
            : std::function<void()>(),
        yaz && form_.teslim ? std::function<void()>([ben] {
            if (ben)
                ben->teslimTemizle();
        })
                            : std::function<void()>(),
        !form_.teslim);
    tarih->setObjectName(QStringLiteral("teslimTarihi"));
    auto *tarihKutusu = new QWidget;
    auto *tk = dpxDikeyDuzen(tarihKutusu, 4);
    tk->addWidget(tarih);
    if (form_.gorev && form_.gorev->gecikti && form_.teslim) {
        auto *g = new QLabel(QStringLiteral("Teslim tarihi geçti."));
        g->setObjectName(QStringLiteral("gecikmeNotu"));
        g->setStyleSheet(djStil(QStringLiteral("color:{kirmizi600};font-size:11.5px;")));
        tk->addWidget(g);
    }
    const DjSozluk durumlar = djGorevDurumlari(m);
    // The picker shows the status worked out from the form and the list, while a choice is written
    // straight to form_.durum.
    const QString etkin = form_.etkinDurum(durumlar);
    const DjSozluk secenek =
        djSozlukSecenekleri(durumlar, etkin, [](const QString &k) { return durumAdi(k); });
    QList<DpxSecenek<QString>> ds;
    for (const auto &[k, v] : secenek)
        ds.append({k, v});
    auto *durum = new DpxSecici<QString>(etkin, ds, [ben](const QString &k) {
        if (ben)
            ben->form_.durum = k;
    });
    durum->setObjectName(QStringLiteral("gorevDurumu"));
    durum->setEnabled(yaz);
    tarihDurum_->layout()->addWidget(
        new DpxIkili(new DpxAlan(QStringLiteral("Teslim Tarihi"), false, tarihKutusu),
                     new DpxAlan(QStringLiteral("Durum"), false, durum)));
}

// Permission and busy state are checked again here, as they may have changed since the chip was
// drawn. The code is stored before the redraw, because kod refers to a string held by the handler
// of a chip that the redraw replaces.
void DijitalGorevPenceresi::oncelikSec(const QString &kod) {
    if (!duzenleyebilir() || kaydediliyor())
        return;
    form_.oncelik = kod;
    parcalariCiz();
}

void DijitalGorevPenceresi::teslimTemizle() {
    if (!duzenleyebilir() || kaydediliyor())
        return;
    form_.teslim.reset();
    parcalariCiz();
}

// Asks for a day and stores it; closing the question without a choice keeps the old day, and
// removing it is left to teslimTemizle().
QCoro::Task<> DijitalGorevPenceresi::teslimSec() {
    if (!duzenleyebilir() || kaydediliyor())
        co_return;
    const QPointer<DijitalGorevPenceresi> ben(this);
    const QDate bugun = QDate::currentDate();
    const QDate bas = form_.teslim.value_or(bugun);
    std::optional<QDate> gun;
    if (tarihSec_) {
        // The function is copied into the coroutine's frame, so it stays alive during the wait
        // even if the window and its member are destroyed.
        auto s = tarihSec_;
        gun = co_await s(bas);
    } else {
        // Three years either way of this year; a stored day outside opens at the nearest end.
        DpxTarihSorusu soru{.baslangic = bas,
                            .enAz = QDate(bugun.year() - 3, 1, 1),
                            .enFazla = QDate(bugun.year() + 3, 12, 31),
                            .yardim = QStringLiteral("Teslim tarihi")};
        gun = co_await dpxTarihSor(this, std::move(soru));
    }
    if (!ben || !gun)
        co_return;
    form_.teslim = *gun;
    parcalariCiz();
}

// All questions of the form pass through here. The texts are taken by value because the coroutine
// suspends while they are still needed.
QCoro::Task<bool> DijitalGorevPenceresi::sor(QString baslik, QString metin, QStringList maddeler,
                                             QString dugme) {
    // A function set in soru_ answers in place of the dialog and receives only the title; the
    // text, the list and the button label are not passed to it.
    if (soru_) {
        auto s = soru_;
        co_return co_await s(std::move(baslik));
    }
    DpxOnayAyari ayar{.metin = std::move(metin), .maddeler = std::move(maddeler), .tehlike = true};
    co_return co_await dpxOnay(this, std::move(baslik), std::move(dugme), std::move(ayar));
}

// No coroutine itself: it returns the task of djHataGoster(), so the message appears only when the
// caller awaits it.
QCoro::Task<> DijitalGorevPenceresi::hata(QString baslik, QString metin) {
    return djHataGoster(this, hataGoster_, std::move(baslik), std::move(metin));
}

// A task with a due day also appears in the calendar, so the calendar reads are refreshed after a
// write. No post ids are passed, as no post has changed.
void DijitalGorevPenceresi::yazildi() {
    dijitalTakvimiTazele(oturum_);
}

// Checks the input, asks where needed, sends the task as a create or an edit, and then sorts the
// outcome into stored, refused or unknown. The window closes only when the task is stored; in the
// other cases the input stays for another try.
QCoro::Task<> DijitalGorevPenceresi::kaydet() {
    if (kaydediliyor() || !duzenleyebilir() || !meta())
        co_return;
    const QPointer<DijitalGorevPenceresi> ben(this);
    // A rejected input comes back as a title and a text; it is shown and nothing is sent.
    if (const auto red = form_.denetle()) {
        const auto [b, m] = *red;
        co_await hata(b, m);
        co_return;
    }
    const DjSozluk durumlar = djGorevDurumlari(meta());
    const QString baslik = form_.baslik.trimmed();
    if (form_.iptalSorulur(durumlar)) {
        const QString b = QStringLiteral("Görev iptal olarak kaydedilsin mi?");
        const QString d = QStringLiteral("İptal olarak kaydet");
        const QStringList maddeler{kIptalMaddesi};
        const bool evet = co_await sor(b, baslik, maddeler, d);
        // The form may have been closed while the question was open, so the pointer is tested
        // before the answer is used.
        if (!ben || !evet)
            co_return;
    }
    // The form is read once. The comparison with the earlier body, the operation id and the
    // request all use this copy, so they cannot disagree.
    const Json govde = form_.govde(durumlar);
    const bool yeni = form_.gorevId < 1;
    // The question comes only when the open create has the very same body. A changed title makes
    // the bodies differ and goes straight to the flow, which looks for the earlier task first.
    if (yeni && yeniAkis_->asama() == YazmaAsamasi::belirsiz && yeniAkis_->govde() &&
        *yeniAkis_->govde() == govde) {
        // The same task after a lost answer: it may be stored already.
        const QString b = QStringLiteral("Görev yeniden gönderilsin mi?");
        const QString m =
            QStringLiteral("Önceki kaydın yanıtı alınamadı; görev kaydedilmiş olabilir. Aynı işlem "
                           "numarasıyla gönderilir: sunucu ilkini aldıysa ikinci görev oluşmaz.");
        const QString d = QStringLiteral("Yeniden gönder");
        const QStringList maddeler;
        const bool evet = co_await sor(b, m, maddeler, d);
        if (!ben || !evet)
            co_return;
    }
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    const QString eylem = QStringLiteral("gorev:%1").arg(form_.gorevId);
    GorevKaydi::Yazma yazma;
    if (yeni) {
        Akis *akis = yeniAkis_;
        // The flow supplies the operation id when it sends, so this function describes the request
        // without fixing the id.
        Akis::Gonderim g = istemci.gonderim<DjKayit>(
            [govde](const DijitalIstemci &c, QString id) { return c.gorevKaydet(govde, std::move(id)); });
        yazma = [akis, govde, g] {
            return akis->yaz(govde, g);
        };
    } else {
        // The id belongs to this action and body. It is kept after an unclear outcome, so pressing
        // save again with the same values goes out under the same id.
        const QString kimlik = djGorevKimlikleri(oturum_).kimlik(eylem, govde);
        yazma = [istemci, govde, kimlik] {
            return formIstegi(istemci.gorevKaydet(govde, kimlik));
        };
    }
    // A lost answer keeps the window with the flow open: the same input pressed again asks, then
    // goes under the same id.
    GorevKaydi::Ayar ayar{.akis = yeni ? yeniAkis_ : nullptr, .hemenOku = false, .reddet = dialogdaGoster};
    QCoro::Task<GorevKaydi::Sonuc> kayit = GorevKaydi::kaydet(durum(), std::move(yazma), std::move(ayar));
    const GorevKaydi::Sonuc s = co_await std::move(kayit);
    // When nothing was sent there is no outcome to report and nothing to refresh.
    if (!ben || s.gonderilmedi)
        co_return;
    // The open create was found stored while a changed input waited: that task is the one made,
    // and the change was not sent.
    const bool bulundu = yeni && s.bulundu && !s.durumHatasi.isEmpty();
    // A create also counts as stored when no direct answer came but the flow ended in success, as
    // when the task was found by reading the lists back.
    const bool kaydedildi = s.sonuc || (yeni && yeniAkis_->asama() == YazmaAsamasi::basarili);
    // For a create the flow decides whether the outcome is unknown; an edit has no flow, so its
    // error has to tell.
    const bool belirsiz = s.belirsiz || (!yeni && s.hata && s.hata->belirsiz());
    // Views are refreshed after errors too, because a request whose answer was lost may still have
    // changed the task.
    if (kaydedildi || s.hata || !s.durumHatasi.isEmpty())
        yazildi();
    if (kaydedildi) {
        if (!yeni)
            djGorevKimlikleri(oturum_).bitti(eylem);
        dpxBildirim(
            window(),
            bulundu ? QStringLiteral("Önceki görev sunucuda bulundu")
            : yeni  ? QStringLiteral("Görev eklendi")
                    : QStringLiteral("Görev güncellendi"),
            {.alt = bulundu ? QStringLiteral("Değişikliğiniz gönderilmedi; görevi panodan açıp düzenleyin.")
                            : baslik});
        // The true given here comes back as the dialog's value and becomes the result of
        // dijitalGorevPenceresi().
        if (kabuk_)
            kabuk_->bitir(true);
        co_return;
    }
    // A definite refusal ends the operation, so its id is released. After an unclear one it must
    // stay, or the retry would count as a new operation.
    if (!yeni && s.hata && !belirsiz)
        djGorevKimlikleri(oturum_).bitti(eylem);
    // A definite failure leaves nothing to look up, so the flow goes back to its start for the
    // next press.
    if (yeni && yeniAkis_->asama() == YazmaAsamasi::hata)
        yeniAkis_->sifirla();
    // The board is read again so the user can see whether the task arrived.
    if (belirsiz)
        dijitalGorevlerProvider(oturum_).yenile();
    const QString b = QStringLiteral("Kaydedilemedi");
    // The texts go by rank: an error with an unknown outcome also explains the retry, a plain
    // error shows its own text, then comes the state's message, and the general sentence is the
    // last resort.
    const QString m =
        s.hata
            ? (belirsiz
                   ? s.hata->message() + QStringLiteral("\nAynı bilgilerle \"Kaydet\" aynı işlem numarasıyla "
                                                        "yeniden gönderir; ikinci görev oluşmaz.")
                   : djHataMetni(*s.hata))
        : !s.durumHatasi.isEmpty() ? s.durumHatasi
                                   : QStringLiteral("İşlem tamamlanamadı.");
    co_await hata(b, m);
}

// Deletes a stored and loaded task after a question. It has no flow: an unclear outcome is handled
// by keeping the operation id and reading the board again.
QCoro::Task<> DijitalGorevPenceresi::sil() {
    if (kaydediliyor() || form_.gorevId < 1 || !form_.gorev)
        co_return;
    const QPointer<DijitalGorevPenceresi> ben(this);
    // The question names the task by the title now in the field; if that has been emptied, the
    // stored title is used, so the question is not left without a name.
    QString ad = form_.baslik.trimmed();
    if (ad.isEmpty())
        ad = form_.gorev->baslik;
    const QString b = QStringLiteral("Görev silinsin mi?");
    const QString d = QStringLiteral("Sil");
    const QStringList maddeler{QStringLiteral("Varsa takvimdeki etkinliği ve hatırlatması da kaldırılır."),
                               QStringLiteral("Bu işlem geri alınamaz.")};
    const bool evet = co_await sor(b, ad, maddeler, d);
    if (!ben || !evet)
        co_return;
    // The separate prefix keeps a delete of task 17, "gorev-sil:17", from sharing an id with an
    // edit of it, "gorev:17".
    const QString eylem = QStringLiteral("gorev-sil:%1").arg(form_.gorevId);
    const Json govde{{"id", form_.gorevId}};
    const QString kimlik = djGorevKimlikleri(oturum_).kimlik(eylem, govde);
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    const qint64 id = form_.gorevId;
    GorevKaydi::Yazma yazma = [istemci, id, kimlik] {
        return formIstegi(istemci.gorevSil(id, kimlik));
    };
    QCoro::Task<GorevKaydi::Sonuc> silme =
        GorevKaydi::kaydet(durum(), std::move(yazma), {.reddet = dialogdaGoster});
    const GorevKaydi::Sonuc s = co_await std::move(silme);
    if (!ben || s.gonderilmedi)
        co_return;
    // Comes before the outcome is looked at: once the delete has been sent the task may be gone,
    // even if the answer reports an error.
    yazildi();
    if (s.sonuc) {
        djGorevKimlikleri(oturum_).bitti(eylem);
        dpxBildirim(window(), QStringLiteral("Görev silindi"), {.alt = ad});
        if (kabuk_)
            kabuk_->bitir(true);
        co_return;
    }
    // Only a definite error releases the id. With an unclear outcome, or no error at all, the id
    // is kept and the board is read again to show whether the task is still there.
    if (s.hata && !s.hata->belirsiz())
        djGorevKimlikleri(oturum_).bitti(eylem);
    else
        dijitalGorevlerProvider(oturum_).yenile();
    const QString hb = QStringLiteral("Silinemedi");
    const QString hm = s.hata ? djHataMetni(*s.hata) : QStringLiteral("İşlem tamamlanamadı.");
    co_await hata(hb, hm);
}

// Puts the form, the delete button and the shell together, opens the dialog and returns true only
// when a save or a delete closed it through bitir(true).
QCoro::Task<bool> dijitalGorevPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 cariId,
                                        std::optional<DjGorev> gorev, qint64 gorevId, QString durum,
                                        DjGorevPenceresiAyari ayar) {
    auto *govde = new DijitalGorevPenceresi(oturum, cariId, std::move(gorev), gorevId, std::move(durum));
    auto *sil = new DjPlanSilDugmesi(QStringLiteral("Sil"));
    // kabuguGuncelle() looks the button up by this name to show it and give it its action, so the
    // two must match.
    sil->setObjectName(QStringLiteral("gorevSil"));
    auto *kabuk = new DjPlanKabugu({.baslik = QStringLiteral("Yeni Görev"),
                                    .govde = govde,
                                    .genislik = 640,
                                    .birincilEtiket = QStringLiteral("Kaydet"),
                                    .pasifIpucu = QStringLiteral("Bilgiler yükleniyor"),
                                    .ekEylemler = {sil}});
    // Has to come after the shell is built with the button in it, since it updates both. It also
    // replaces the starting title when the task is not new.
    govde->kabukAyarla(kabuk);
    // The caller gets the finished form before the dialog opens, so it can still adjust it.
    if (ayar.acildi)
        ayar.acildi(govde);
    // The flow outlives the box: once it is closed its pending record goes; a create still open
    // then is read back by the board, which reads its list again.
    QObject *sahip = govde->akisiDevret();
    const QVariant v = co_await formPenceresiAc(baglam, kabuk);
    // Closing without a save or a delete may bring an empty value, which counts as false.
    const bool sonuc = v.isValid() && v.toBool();
    // The flow is found by its type below the owner object, which works because the form's
    // constructor parented it there. The pointer is guarded, as the flow is used again further
    // down.
    const QPointer<Akis> f(sahip->findChild<Akis *>());
    if (f && f->asama() == YazmaAsamasi::belirsiz)
        dijitalGorevlerProvider(oturum).yenile();
    // The flow is given up only when no request and no lookup is running. This is awaited before
    // the owner is deleted, since the delete takes the flow with it.
    if (f && f->asama() != YazmaAsamasi::gonderiliyor && !f->sorguluyor())
        co_await f->birak();
    delete sahip;
    co_return sonuc;
}

} // namespace tarvix
