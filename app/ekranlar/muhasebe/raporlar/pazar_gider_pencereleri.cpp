/*
 * Builds two input windows for advertising spends, one taking a pasted table and one a single
 * typed spend, and turns their input into the Json handed to the caller's write. The fields keep
 * the raw text as it changes, and the text is read again under the same number rules at sending. A
 * shared base runs the send: it stops while a write is busy, asks for the Json, awaits the write,
 * then closes or shows the refusal with the input still in place. In the paste window one parsed
 * table and three column indexes feed the preview, the summary and the Json, so those agree. The
 * functions at the end put a body into a form window, wire it before awaiting, and return the
 * value it closed with.
 */
#include "app/ekranlar/muhasebe/raporlar/pazar_gider_pencereleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/muhasebe/muhasebe_ortak.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace Tema::Palet;

// Both sides get the same stretch and sit at the top, so an extra line under one field does not
// move the field beside it.
QWidget *ikili(QWidget *sol, QWidget *sag, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxYatayDuzen(w, 12);
    d->addWidget(sol, 1, Qt::AlignTop);
    d->addWidget(sag, 1, Qt::AlignTop);
    return w;
}

// The code is the value that gets sent; the name is only for display, and a marketplace with an
// empty name is listed under its code.
QList<DpxSecenek<QString>> pazaryeriSecenekleri(const PgAdlar &adlar) {
    QList<DpxSecenek<QString>> l;
    for (const auto &[k, ad] : adlar)
        l.append({k, ad.isEmpty() ? k : ad});
    return l;
}

// Starts hidden and empty; the window shows it only while hata_ holds text. Wrapping is on because
// a message can carry the write's own answer after the prefix.
QLabel *hataEtiketi(QWidget *ust) {
    auto *l = dpxPikselEtiketi(QString(), 12, QFont::Normal, kirmizi600, ust);
    l->setWordWrap(true);
    l->setObjectName(QStringLiteral("hata"));
    l->hide();
    return l;
}

// What a window's write answered, for the window: close on a stored or open outcome.
bool kapanir(PazarGiderDenetleyici::Sonuc s) {
    // An open outcome closes the window too, because the screen keeps that write in its band. Any
    // other outcome leaves the window open, with the message beside the fields.
    return s == PazarGiderDenetleyici::Sonuc::kaydedildi || s == PazarGiderDenetleyici::Sonuc::belirsiz;
}

using PgKaydi = FormKaydi<PgGonderimSonucu, RpHata>;

} // namespace

// ---- What both windows share ----

PgPenceresi::PgPenceresi(const char *ad, const char *basarisiz, PgAdlar pazaryerleri, PgGonder gonder,
                         QWidget *ust)
    : QWidget(ust), pazaryerleri_(std::move(pazaryerleri)), basarisiz_(QString::fromUtf8(basarisiz)),
      gonder_(std::move(gonder)) {
    setObjectName(QString::fromLatin1(ad));
    // The first marketplace counts as chosen from the start, so the code sent matches the picker
    // even when the user never touches it. An empty list leaves nothing chosen here.
    if (!pazaryerleri_.isEmpty())
        pazaryeri_ = pazaryerleri_.front().first;
    kok_ = dpxDikeyDuzen(this, 12);
}

// An empty code is ignored and the previous choice stays.
void PgPenceresi::pazaryeriSec(const QString &kod) {
    if (!kod.isEmpty())
        pazaryeri_ = kod;
}

// gonder() checks this state and also hands it to the save, so the busy check and the running
// write look at the same object.
DpxFormDurumu &PgPenceresi::durum() {
    // Outside its window (a test of the body) the body keeps a state of its own.
    return pencere ? pencere->durum() : *DpxFormDurumu::govdeIcin(this);
}

// Takes the body's Json, passes it to the screen's write and waits. Input the body refuses ends
// here with nothing sent; a refused write leaves the window open for another try.
QCoro::Task<> PgPenceresi::gonder() {
    // A second click or Enter during a running write stops here, so the same spend is not sent
    // twice from this window.
    if (durum().mesgul())
        co_return;
    std::optional<Json> govde = yazilacak();
    if (!govde || !gonder_)
        co_return;
    // The window can be destroyed while the write is awaited, so its life is tracked from before
    // the wait and checked before any member is used again.
    QPointer<PgPenceresi> ben(this);
    // Cleared only after the body was accepted: a refusal from sonuc() or govde() stays on view,
    // while the message of an earlier failed write goes before the new one starts.
    hata_.clear();
    hatayiCiz();
    // The screen's write answers how it ended (its refusal included); the window only waits.
    PgKaydi::Yazma yazma = [gonder = gonder_, g = std::move(*govde)] {
        // The lambda owns copies of the send function and the Json, so it does not reach into the
        // window. The Json is passed on without being moved out and stays whole in the lambda.
        return formIstegi(gonder(g));
    };
    QCoro::Task<PgKaydi::Sonuc> kayit = PgKaydi::kaydet(durum(), std::move(yazma));
    const PgKaydi::Sonuc s = co_await std::move(kayit);
    // Either the window is gone or the save brought no outcome; in both cases there is nothing to
    // close or to show.
    if (!ben || !s.sonuc)
        co_return;
    if (kapanir(s.sonuc->sonuc)) {
        // The window closes with true only for a stored write. An open outcome closes it with
        // false, so the caller cannot take it for a saved spend.
        dpxDiyalogKapat(this, s.sonuc->sonuc == PazarGiderDenetleyici::Sonuc::kaydedildi);
        co_return;
    }
    hata_ = basarisiz_ + s.sonuc->mesaj;
    hatayiCiz();
}

// ---- Paste ----

PgYapistirPenceresi::PgYapistirPenceresi(PgAdlar pazaryerleri, PgGonder gonder, QWidget *ust)
    : PgPenceresi("pgYapistir", "Aktarım kaydedilemedi: ", std::move(pazaryerleri), std::move(gonder), ust) {
    QVBoxLayout *kok = this->kok();
    auto *rehber = dpxPikselEtiketi(
        QStringLiteral(
            "Reklam raporunu Excel'de açın, başlık satırı dahil seçip kopyalayın ve aşağıya yapıştırın. "
            "Daha önce aktarılmış satırlar tekrar eklenmez."),
        12, QFont::Normal, gri600, this);
    rehber->setWordWrap(true);
    kok->addWidget(rehber);
    alan_ = new QPlainTextEdit(this);
    alan_->setObjectName(QStringLiteral("pgMetin"));
    alan_->setPlaceholderText(QStringLiteral("Tarih⇥Kampanya⇥Harcama"));
    // Tab stays a character in this field instead of moving the focus, as the columns of the
    // pasted text are parted by tabs.
    alan_->setTabChangesFocus(false);
    const int satir = alan_->fontMetrics().lineSpacing();
    // Between five and seven text lines plus 16 pixels. With a line spacing of 15 that is 91 to
    // 121 pixels, so a long paste scrolls inside the field and does not push the rest down.
    alan_->setMinimumHeight(satir * 5 + 16);
    alan_->setMaximumHeight(satir * 7 + 16);
    // Each edit parses the whole text again; there is no partial update of the table.
    connect(alan_, &QPlainTextEdit::textChanged, this, [this] { cozumle(alan_->toPlainText()); });
    kok->addWidget(alan_);
    if (pazaryerleri_.isEmpty()) {
        kok->addWidget(
            dpxPikselEtiketi(QStringLiteral("Eşlenmiş pazaryeri yok: önce bir cariyi pazaryerine eşleyin."),
                             12, QFont::Normal, kirmizi600, this));
    }
    auto *pz = new DpxSecici<QString>(pazaryeri_, pazaryeriSecenekleri(pazaryerleri_),
                                      [this](const QString &k) { pazaryeriSec(k); });
    pz->setObjectName(QStringLiteral("pgPazaryeri"));
    auto *kdv = new DpxGirdi({.metin = kdv_, .sayisal = true, .degisti = [this](const QString &m) {
                                  kdvYaz(m);
                              }});
    kdv->setObjectName(QStringLiteral("pgKdv"));
    auto *kdvAlani = new DpxAlan(QStringLiteral("KDV %"), false, kdv, {}, this);
    // The line under the field uses the same rule as sonuc(), so the rate shown while typing is
    // the one that will be sent.
    dpxSayiSatiriKoy(kdvAlani, kdv, pgKdvKurali());
    kok->addWidget(ikili(new DpxAlan(QStringLiteral("Pazaryeri"), false, pz, {}, this), kdvAlani, this));
    // Left empty and hidden here: ciz() makes the pickers once a text has been parsed, since their
    // choices are the headings of that text.
    sutunlar_ = new QWidget(this);
    dpxDikeyDuzen(sutunlar_);
    sutunlar_->hide();
    kok->addWidget(sutunlar_);
    auto *dahil = new DpxOnayKutusu(
        false, QStringLiteral("Tutarlar KDV dahil"), {}, [this](bool d) { dahilAyarla(d); }, this);
    dahil->setObjectName(QStringLiteral("pgDahil"));
    kok->addWidget(dahil);
    onizlemeKutusu_ = new QWidget(this);
    onizlemeKutusu_->setObjectName(QStringLiteral("pgOnizleme"));
    dpxDikeyDuzen(onizlemeKutusu_, 2);
    onizlemeKutusu_->hide();
    kok->addWidget(onizlemeKutusu_);
    hataYazisi_ = hataEtiketi(this);
    kok->addWidget(hataYazisi_);
    // The focus is set from the event loop, after the constructor has returned. The queued call is
    // dropped if this window is destroyed first, and the guarded pointer covers the field itself
    // being gone.
    QPointer<QPlainTextEdit> a(alan_);
    QMetaObject::invokeMethod(
        this,
        [a] {
            if (a)
                a->setFocus();
        },
        Qt::QueuedConnection);
}

void PgYapistirPenceresi::metinAyarla(const QString &metin) {
    {
        // Without the block, setPlainText would run cozumle() through textChanged, and the call
        // below would parse the same text a second time.
        const QSignalBlocker b(alan_);
        alan_->setPlainText(metin);
    }
    cozumle(metin);
}

// Replaces the table and takes the three columns the parse found. A column picked by hand
// therefore lasts until the next edit of the text.
void PgYapistirPenceresi::cozumle(const QString &metin) {
    metin_ = metin;
    // Kept before the table is overwritten, because the comparison below needs the old headings.
    const QStringList oncekiBasliklar = tablo_.basliklar;
    tablo_ = pgCozumle(metin);
    tarih_ = tablo_.tarihSutunu;
    tutar_ = tablo_.tutarSutunu;
    kampanya_ = tablo_.kampanyaSutunu;
    // The old message spoke of the previous text, so it goes with it.
    hata_.clear();
    // The column pickers are made again only when the columns changed.
    if (tablo_.basliklar != oncekiBasliklar || sutunlar_->layout()->count() == 0)
        sutunlar_->setProperty("yeniden", true);
    ciz();
}

// Each picker calls this with its own new index and the two others unchanged. The rebuild flag is
// not set here, so ciz() only updates the pickers and does not delete the one whose callback is
// still running.
void PgYapistirPenceresi::sutunSec(int tarih, int tutar, int kampanya) {
    tarih_ = tarih;
    tutar_ = tutar;
    kampanya_ = kampanya;
    ciz();
}

// Only stores the text. It is read at sending, so a half-typed rate raises no refusal from here.
void PgYapistirPenceresi::kdvYaz(const QString &metin) {
    kdv_ = metin;
}

void PgYapistirPenceresi::dahilAyarla(bool dahil) {
    dahil_ = dahil;
}

// Gives one line per previewed row, with true when the row would be sent. Rows go through
// pgToplanacak() like those in sonuc(), so the preview shows the values that will be written.
QList<std::pair<QString, bool>> PgYapistirPenceresi::onizleme() const {
    QList<std::pair<QString, bool>> l;
    const qsizetype n = std::min<qsizetype>(kOnizleme, tablo_.satirlar.size());
    PgTablo ilk = tablo_;
    // Only the copy is cut to the first rows; tablo_ must stay whole for the summary and the send.
    ilk.satirlar = tablo_.satirlar.mid(0, n);
    for (const PgSatir &s : pgToplanacak(ilk, tarih_, tutar_, kampanya_)) {
        const QString metin =
            (s.tarih ? azTarih(*s.tarih) : QStringLiteral("okunamadı")) + QStringLiteral(" · ") +
            (s.kampanya.isEmpty() ? QStringLiteral("—") : s.kampanya) + QStringLiteral(" · ") +
            (s.tutar ? azPara(*s.tutar) : QStringLiteral("okunamadı"));
        l.append({metin, s.aktarilir()});
    }
    return l;
}

// Counts over the whole table, not just the previewed rows. With ten rows of which seven can be
// sent, it starts "7 / 10" and ends with the note on the first 8, as ten is more than kOnizleme.
// The 8 is written out in the text and has to change together with that constant.
QString PgYapistirPenceresi::ozet() const {
    const auto [aktarilan, toplam] = pgAktarilacak(tablo_, tarih_, tutar_);
    QString m = QStringLiteral("%1 / %2 satır aktarılacak · toplam %3")
                    .arg(aktarilan)
                    .arg(tablo_.satirlar.size())
                    .arg(azPara(toplam));
    if (tablo_.satirlar.size() > kOnizleme)
        m += QStringLiteral(" (ilk 8 satır gösteriliyor)");
    return m;
}

// Brings all the changing parts in line with the fields: column pickers, preview, then the
// message. It reads the state and changes none of it apart from the rebuild flag, so it can be
// called after any change.
void PgYapistirPenceresi::ciz() {
    sutunlar_->setVisible(!tablo_.basliklar.isEmpty());
    if (sutunlar_->property("yeniden").toBool()) {
        // The flag is used up here, so later calls update the pickers in place until the headings
        // change again.
        sutunlar_->setProperty("yeniden", false);
        // takeAt() hands over the layout item but not its widget, so each is removed separately.
        // The widget is hidden at once and deleted later from the event loop, which keeps old
        // pickers out of sight until then.
        while (QLayoutItem *i = sutunlar_->layout()->takeAt(0)) {
            if (i->widget()) {
                i->widget()->hide();
                i->widget()->deleteLater();
            }
            delete i;
        }
        // The value of a choice is the column's index in the headings, and -1 stands for none. A
        // column without a heading is numbered from one: index 2 becomes "Sütun 3".
        const auto secenekler = [this](const QString &ilk) {
            QList<DpxSecenek<int>> l{{-1, ilk}};
            for (int i = 0; i < tablo_.basliklar.size(); ++i)
                l.append({i, tablo_.basliklar[i].isEmpty() ? QStringLiteral("Sütun %1").arg(i + 1)
                                                           : tablo_.basliklar[i]});
            return l;
        };
        auto *tarih = new DpxSecici<int>(tarih_, secenekler(QStringLiteral("Seçin…")),
                                         [this](const int &s) { sutunSec(s, tutar_, kampanya_); });
        tarih->setObjectName(QStringLiteral("pgTarihSutunu"));
        auto *tutar = new DpxSecici<int>(tutar_, secenekler(QStringLiteral("Seçin…")),
                                         [this](const int &s) { sutunSec(tarih_, s, kampanya_); });
        tutar->setObjectName(QStringLiteral("pgTutarSutunu"));
        // Its first choice reads as "none" and not as "choose", because the campaign column may be
        // left out.
        auto *kampanya = new DpxSecici<int>(kampanya_, secenekler(QStringLiteral("— yok —")),
                                            [this](const int &s) { sutunSec(tarih_, tutar_, s); });
        kampanya->setObjectName(QStringLiteral("pgKampanyaSutunu"));
        sutunlar_->layout()->addWidget(
            ikili(new DpxAlan(QStringLiteral("Tarih sütunu"), false, tarih, {}, sutunlar_),
                  new DpxAlan(QStringLiteral("Harcama sütunu"), false, tutar, {}, sutunlar_), sutunlar_));
        sutunlar_->layout()->addWidget(
            new DpxAlan(QStringLiteral("Kampanya sütunu"), false, kampanya, {}, sutunlar_));
    } else {
        // The same columns: the pickers show the choices without being made again.
        if (auto *s = sutunlar_->findChild<DpxSecici<int> *>(QStringLiteral("pgTarihSutunu")))
            s->setDeger(tarih_);
        if (auto *s = sutunlar_->findChild<DpxSecici<int> *>(QStringLiteral("pgTutarSutunu")))
            s->setDeger(tutar_);
        if (auto *s = sutunlar_->findChild<DpxSecici<int> *>(QStringLiteral("pgKampanyaSutunu")))
            s->setDeger(kampanya_);
    }
    auto *ol = onizlemeKutusu_->layout();
    // The preview's nine labels are made once and given new texts.
    while (ol->count() < kOnizleme + 1) {
        auto *e = dpxPikselEtiketi(QString(), 12, QFont::Normal, gri900, onizlemeKutusu_);
        // Campaign names come from the pasted text; as plain text, any markup in them is shown as
        // typed and not rendered.
        e->setTextFormat(Qt::PlainText);
        ol->addWidget(e);
    }
    // With no rows the whole box is hidden and its labels keep their old texts, which are written
    // anew before it is shown again.
    onizlemeKutusu_->setVisible(!tablo_.satirlar.isEmpty());
    if (!tablo_.satirlar.isEmpty()) {
        const QList<std::pair<QString, bool>> l = onizleme();
        for (int i = 0; i < kOnizleme; ++i) {
            // The cast holds because this layout contains only the labels made above; adding
            // another kind of widget to it would break it.
            auto *e = static_cast<QLabel *>(ol->itemAt(i)->widget());
            // With three rows, labels 0 to 2 are shown and the rest hidden, so no text of an
            // earlier paste remains in view.
            e->setVisible(i < l.size());
            if (i < l.size()) {
                e->setText(l[i].first);
                e->setStyleSheet(
                    QStringLiteral("color:%1;").arg(Tema::stilRengi(l[i].second ? gri900 : kirmizi600)));
            }
        }
        // The label after the preview rows carries the summary, so its index is kOnizleme itself.
        auto *oz = static_cast<QLabel *>(ol->itemAt(kOnizleme)->widget());
        oz->setObjectName(QStringLiteral("pgOzet"));
        oz->setText(ozet());
        oz->setStyleSheet(QStringLiteral("color:%1;font-weight:600;").arg(Tema::stilRengi(gri700)));
    }
    hataYazisi_->setText(hata_);
    hataYazisi_->setVisible(!hata_.isEmpty());
}

// Builds the Json from every row of the table, not only the previewed ones. Rows that cannot be
// sent are left out silently here; the preview and the counts are where the user sees them. The
// date and amount are dereferenced only after aktarilir() has passed.
std::optional<Json> PgYapistirPenceresi::sonuc() {
    Json satirlar = Json::array();
    for (const PgSatir &s : pgToplanacak(tablo_, tarih_, tutar_, kampanya_))
        if (s.aktarilir())
            satirlar.push_back({{"tarih", s.tarih->toStdString()},
                                {"tutar", *s.tutar},
                                {"kampanya", s.kampanya.toStdString()}});
    // A send without rows is refused before anything is written, and the message points to the
    // columns, as a wrong choice there can leave every row unreadable.
    if (satirlar.empty()) {
        hata_ = QStringLiteral("Aktarılacak geçerli satır yok: tarih ve harcama sütunlarını kontrol edin.");
        ciz();
        return std::nullopt;
    }
    // The rate as the reader read it ("20,5" goes as "20.5"), never the text typed; left empty, 20.
    const DpxSayiOkumasi kdv = dpxSayiCoz(kdv_, pgKdvKurali());
    // An empty rate passes, since it has a default below; only text the reader could not take is
    // refused, with the reader's own message.
    if (!kdv.tamam() && !kdv.bos()) {
        hata_ = kdv.hata;
        ciz();
        return std::nullopt;
    }
    Json j{{"pazaryeri", pazaryeri_.toStdString()},
           {"satirlar", std::move(satirlar)},
           {"kdv_orani", kdv.bos() ? std::string("20") : dpxSayiMetni(kdv.deger).toStdString()}};
    // The key is present only when the box is ticked; unticked, it is left out and not sent as 0.
    if (dahil_)
        j["kdv_dahil"] = 1;
    return j;
}

// ---- One spend ----

PgHarcamaPenceresi::PgHarcamaPenceresi(PgAdlar pazaryerleri, PgGonder gonder, QWidget *ust)
    : PgPenceresi("pgHarcama", "Harcama kaydedilemedi: ", std::move(pazaryerleri), std::move(gonder), ust),
      tarih_(rpBugun().toString(Qt::ISODate)) {
    // The date field starts with today in ISO form, the same form govde() demands, so an untouched
    // date passes its check.
    QVBoxLayout *kok = this->kok();
    auto *pz = new DpxSecici<QString>(pazaryeri_, pazaryeriSecenekleri(pazaryerleri_),
                                      [this](const QString &k) { pazaryeriSec(k); });
    pz->setObjectName(QStringLiteral("pgPazaryeri"));
    auto *tarih = new DpxGirdi({.metin = tarih_, .degisti = [this](const QString &m) {
                                    tarihYaz(m);
                                }});
    tarih->setObjectName(QStringLiteral("pg-tarih"));
    kok->addWidget(ikili(new DpxAlan(QStringLiteral("Pazaryeri"), false, pz, {}, this),
                         new DpxAlan(QStringLiteral("Tarih"), false, tarih, {}, this), this));
    auto *tutar = new DpxGirdi({.sayisal = true,
                                .degisti = [this](const QString &m) { tutarYaz(m); },
                                .enter = [this] { kaydet(); },
                                .otomatikOdak = true});
    tutar->setObjectName(QStringLiteral("pg-tutar"));
    auto *tutarKutusu = new QWidget(this);
    auto *td = dpxDikeyDuzen(tutarKutusu, 4);
    auto *tutarAlani = new DpxAlan(QStringLiteral("Tutar"), true, tutar, {}, tutarKutusu);
    // The amount as it will be stored, before saving: "12.5" is twelve and a half, "1.250" a
    // thousand and more.
    okunan_ = dpxSayiSatiriKoy(tutarAlani, tutar, mhTutarKurali());
    okunan_->setObjectName(QStringLiteral("pgOkunan"));
    td->addWidget(tutarAlani);
    auto *kdv = new DpxGirdi({.metin = kdv_, .sayisal = true, .degisti = [this](const QString &m) {
                                  kdvYaz(m);
                              }});
    kdv->setObjectName(QStringLiteral("pgKdv"));
    auto *kdvAlani = new DpxAlan(QStringLiteral("KDV %"), false, kdv, {}, this);
    dpxSayiSatiriKoy(kdvAlani, kdv, pgKdvKurali());
    kok->addWidget(ikili(tutarKutusu, kdvAlani, this));
    auto *kampanya = new DpxGirdi({.degisti = [this](const QString &m) {
        kampanyaYaz(m);
    }});
    kampanya->setObjectName(QStringLiteral("pgKampanya"));
    kok->addWidget(new DpxAlan(QStringLiteral("Kampanya"), false, kampanya, {}, this));
    kok->addWidget(new DpxOnayKutusu(
        false, QStringLiteral("Tutara KDV dahil"), {}, [this](bool d) { dahilAyarla(d); }, this));
    hataYazisi_ = hataEtiketi(this);
    kok->addWidget(hataYazisi_);
}

void PgHarcamaPenceresi::tutarYaz(const QString &m) {
    tutar_ = m;
}

// Reads the amount under the same rule as govde(), so the text shown is the amount that would be
// stored.
QString PgHarcamaPenceresi::okunanTutar() const {
    return dpxKaydedilecek(dpxSayiCoz(tutar_, mhTutarKurali()), mhTutarKurali());
}

// Checks the amount, then the rate, then the date, and stops at the first failure, so one message
// is shown at a time.
std::optional<Json> PgHarcamaPenceresi::govde() {
    const DpxSayiOkumasi okuma = dpxSayiCoz(tutar_, mhTutarKurali());
    if (!okuma.tamam() || okuma.deger <= 0) {
        // An empty field and a readable amount such as 0 both get the "greater than 0" message;
        // text that could not be read gets the reader's own explanation.
        hata_ = okuma.tamam() || okuma.bos() ? QStringLiteral("0'dan büyük tutar girin.") : okuma.hata;
        hatayiCiz();
        return std::nullopt;
    }
    const std::optional<double> tutar = okuma.deger;
    const DpxSayiOkumasi kdvOkuma = dpxSayiCoz(kdv_, pgKdvKurali());
    if (!kdvOkuma.tamam() && !kdvOkuma.bos()) {
        hata_ = kdvOkuma.hata;
        hatayiCiz();
        return std::nullopt;
    }
    // ISO 8601: the day with two-digit month and day, optionally a time after it.
    static const QRegularExpression iso(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})([T ]\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?(Z|[+-]\\d{2}:?\\d{2})?)?$"));
    const QString tarih = tarih_.trimmed();
    const QRegularExpressionMatch m = iso.match(tarih);
    // The pattern checks the form and QDate the calendar. "2024-2-3" fails the pattern, while
    // "2024-02-30" matches it and is refused because February has no such day.
    if (!m.hasMatch() ||
        !QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid()) {
        hata_ = QStringLiteral("Tarih YYYY-AA-GG biçiminde olmalı.");
        hatayiCiz();
        return std::nullopt;
    }
    // The date goes as typed apart from the trimmed ends, with its time if one was given. The
    // amount is a number but the rate is text, and an empty rate stays empty here, where the paste
    // window sends 20.
    Json j{{"pazaryeri", pazaryeri_.toStdString()},
           {"tarih", tarih.toStdString()},
           {"tutar", *tutar},
           {"kampanya", kampanya_.trimmed().toStdString()},
           // The rate as read, in the machine form; a cleared one goes empty.
           {"kdv_orani", kdvOkuma.tamam() ? dpxSayiMetni(kdvOkuma.deger).toStdString() : std::string()}};
    if (dahil_)
        j["kdv_dahil"] = 1;
    return j;
}

// An empty message hides the label, so clearing hata_ and calling this removes the line from the
// window.
void PgHarcamaPenceresi::hatayiCiz() {
    hataYazisi_->setText(hata_);
    hataYazisi_->setVisible(!hata_.isEmpty());
}

// ---- Dialogs ----

namespace {

// The editor window around the body: no closing by a click outside or Escape while its write runs,
// and what was typed or pasted is not dropped without asking.
QCoro::Task<bool> ac(QWidget *baglam, DpxFormPenceresi::Ayar ayar, PgPenceresi *govde) {
    QPointer<PgPenceresi> g(govde);
    ayar.govde = govde;
    auto *p = new DpxFormPenceresi(std::move(ayar));
    // Must be set before the window opens: from here on durum() gives the window's state and not
    // one of the body's own.
    govde->pencere = p;
    // The task returned by gonder() is not kept. A QCoro task starts at once and runs on without
    // its holder, so the write continues after this handler returns.
    QObject::connect(p, &DpxFormPenceresi::kaydetIstendi, p, [g] {
        if (g)
            g->gonder();
    });
    // Decides whether closing has to ask first; a body that is already gone counts as having
    // nothing to lose.
    p->kirliIslevAyarla([g] { return g && g->kirli(); });
    const QVariant v = co_await formPenceresiAc(baglam, p);
    // A window closed without a value gives an invalid QVariant, which reads as false, so
    // cancelling and not being stored look the same to the caller.
    co_return v.toBool();
}

} // namespace

// The list and the send function are taken by value and moved into the body before the first wait,
// so the caller need not keep them while the window is open.
QCoro::Task<bool> pgYapistirPenceresi(QWidget *baglam, PgAdlar pazaryerleri, PgGonder gonder) {
    DpxFormPenceresi::Ayar ayar{.baslik = QStringLiteral("Excel'den yapıştır"),
                                .enFazlaGenislik = 720,
                                .birincilEtiket = QStringLiteral("Aktar"),
                                .mesgulEtiket = QStringLiteral("Aktarılıyor")};
    QCoro::Task<bool> acilis =
        ac(baglam, std::move(ayar), new PgYapistirPenceresi(std::move(pazaryerleri), std::move(gonder)));
    co_return co_await acilis;
}

// Opens the same way as the paste window but narrower, and sets no button labels, so the form
// window's own are used.
QCoro::Task<bool> pgHarcamaPenceresi(QWidget *baglam, PgAdlar pazaryerleri, PgGonder gonder) {
    DpxFormPenceresi::Ayar ayar{.baslik = QStringLiteral("Reklam harcaması"), .enFazlaGenislik = 500};
    QCoro::Task<bool> acilis =
        ac(baglam, std::move(ayar), new PgHarcamaPenceresi(std::move(pazaryerleri), std::move(gonder)));
    co_return co_await acilis;
}

} // namespace tarvix
