/*
 * Shows the opening and carry-over tax balances as a filtered table and lets a permitted user add,
 * edit, activate and deactivate them. VergiDevirEkrani watches the list provider and rebuilds its
 * header and body in goster() on every change of the answer, the filters or the busy rows.
 * mhDevirPenceresi opens MhDevirFormu, whose fields hold the state that ciz() draws and kaydet()
 * sends. Both write paths keep a request id while an outcome is open and call rpTazele, the shared
 * refresh counter, to have the data read again.
 */
#include "app/ekranlar/muhasebe/vergi/vergi_devir_ekrani.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/muhasebe/ana/muhasebe_baslik.h"
#include "app/ekranlar/muhasebe/beyanname/bm_mantik.h"
#include "app/ekranlar/muhasebe/muhasebe_istemci.h"
#include "app/ekranlar/muhasebe/muhasebe_ortak.h"
#include "app/ekranlar/muhasebe/raporlar/rp_parcalar.h"
#include "app/ekranlar/muhasebe/raporlar/rp_veri.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_tasiyici.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/satir_eylemi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/kit/dpx_tablo_olcusu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

// Applies both filters and sorts. An empty vergi means every tax, and pasifler lets the passive
// records in.
QList<MhVergiDevir> mhDevirSatirlari(const QList<MhVergiDevir> &devirler, bool pasifler,
                                     const QString &vergi) {
    QList<MhVergiDevir> l;
    for (const MhVergiDevir &d : devirler)
        if ((pasifler || d.aktif) && (vergi.isEmpty() || d.vergi == vergi))
            l << d;
    // Newest year first, then the later month. A yearly record counts as month 0 and so follows
    // the months of its year: 2026/3, 2026 yearly, 2025/12. The sort is stable, so records of the
    // same period keep the order they came in.
    std::stable_sort(l.begin(), l.end(), [](const MhVergiDevir &a, const MhVergiDevir &b) {
        if (a.yil != b.yil)
            return a.yil > b.yil;
        return a.ay.value_or(0) > b.ay.value_or(0);
    });
    return l;
}

// Keeps tip when the tax knows it, otherwise falls back to the tax's first kind. An unknown tax,
// or one without kinds, gives empty text. An empty turler is replaced by the built-in list.
QString mhDevirTipi(const MhVergiTurleri &turler, const QString &vergi, const QString &tip) {
    const MhVergiTuru *t = mhVergiTuruBul(turler.isEmpty() ? mhVergiTurleri() : turler, vergi);
    if (!t || t->tipler.isEmpty())
        return {};
    for (const auto &[a, e] : t->tipler)
        if (a == tip)
            return tip;
    return t->tipler.first().first;
}

// The report's own block decides under whichever of these names it holds first, in this order;
// without any of them the user's right stands.
bool mhDevirDuzenlenir(bool vergiAyari, const RpIzinler &izinler) {
    return rpIzin(
        vergiAyari, izinler,
        {u"yonet", u"vergi_ayar", u"tax_settings", u"accounting.tax_settings", u"muhasebe.tax_settings"});
}

namespace {

QLabel *kucuk(const QString &metin, QRgb renk) {
    auto *l = new QLabel(metin);
    // Messages may come from the server; as plain text, a "<" in them is shown instead of being
    // read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color:%1;font-size:12px").arg(Tema::stilRengi(renk)));
    return l;
}

// Signals are held back while the box is refilled. Otherwise clearing and adding would fire
// currentIndexChanged, and the form's handlers would take the passing selection for the user's
// choice and redraw again.
void kutuyuDoldur(QComboBox *c, const MhEtiketler &secenekler, const QString &secili) {
    const QSignalBlocker engel(c);
    c->clear();
    for (const auto &[a, e] : secenekler)
        c->addItem(e, a);
    // A value the list does not hold gives -1 from findData, and the first entry is selected
    // instead.
    c->setCurrentIndex(std::max(0, c->findData(secili)));
}

using DevirKaydi = FormKaydi<MhIslemSonucu, RpHata>;

} // namespace

// Sets the state fields first, then builds the widgets from them and ends with ciz(), which needs
// all of the widgets. Signals of the boxes are connected after their first filling, so building
// the form does not count as a choice by the user.
MhDevirFormu::MhDevirFormu(Kapsayici &oturum, MhVergiTurleri turler, std::optional<MhVergiDevir> devir,
                           const QDate &bugun, QWidget *ust)
    : QWidget(ust), oturum_(oturum), turler_(turler.isEmpty() ? mhVergiTurleri() : std::move(turler)),
      devir_(std::move(devir)), yil_(bugun.year()), kimlik_(mhIstekKimligi) {
    setObjectName(QStringLiteral("mhDevirFormu"));
    durum_ = new DpxFormDurumu(this);
    // The save's busy state locks the switch and keeps the window open.
    connect(durum_, &DpxFormDurumu::mesgulDegisti, this, [this](bool mesgul) {
        anahtar_->setKilitli(mesgul);
        // The window is handed over by pencereAyarla after construction, so there may be none yet.
        if (auto *p = static_cast<DpxPencere *>(pencere_.data()))
            p->mesgulAyarla(mesgul);
    });
    // An existing record brings its own values. A new one starts with the first tax and that tax's
    // first kind, in the year of bugun.
    if (devir_) {
        vergi_ = devir_->vergi;
        tip_ = devir_->tip;
        yil_ = devir_->yil;
        ay_ = devir_->ay;
        aktif_ = devir_->aktif;
    } else {
        vergi_ = turler_.isEmpty() ? QStringLiteral("kdv") : turler_.first().first;
        tip_ = mhDevirTipi(turler_, vergi_, {});
    }
    auto *d = dpxDikeyDuzen(this, 12);
    vergiKutusu_ = new QComboBox;
    vergiKutusu_->setObjectName(QStringLiteral("mhDevirVergi"));
    MhEtiketler vergiler;
    for (const auto &[a, t] : turler_)
        vergiler.append({a, t.etiket});
    kutuyuDoldur(vergiKutusu_, vergiler, vergi_);
    tipKutusu_ = new QComboBox;
    tipKutusu_->setObjectName(QStringLiteral("mhDevirTip"));
    connect(vergiKutusu_, &QComboBox::currentIndexChanged, this, [this] {
        if (const QString v = vergiKutusu_->currentData().toString(); !v.isEmpty())
            vergiSec(v);
    });
    connect(tipKutusu_, &QComboBox::currentIndexChanged, this, [this] {
        if (const QString v = tipKutusu_->currentData().toString(); !v.isEmpty())
            tipSec(v);
    });
    auto *iki = new QGridLayout;
    iki->setHorizontalSpacing(12);
    iki->addWidget(new DpxAlan(QStringLiteral("Vergi türü"), true, vergiKutusu_), 0, 0);
    iki->addWidget(new DpxAlan(QStringLiteral("Devir tipi"), true, tipKutusu_), 0, 1);
    yilKutusu_ = new QComboBox;
    yilKutusu_->setObjectName(QStringLiteral("mhDevirYil"));
    QList<int> yillar;
    // From next year back to ten years ago: with bugun in 2026 the box runs from 2027 to 2016.
    for (int y = bugun.year() + 1; y >= bugun.year() - 10; --y)
        yillar << y;
    // An older record's year may lie outside that range. Without adding it, findData would give -1
    // and the box would show no year for a record that has one.
    if (!yillar.contains(yil_)) {
        yillar << yil_;
        std::sort(yillar.begin(), yillar.end(), std::greater<int>());
    }
    for (int y : yillar)
        yilKutusu_->addItem(QString::number(y), y);
    yilKutusu_->setCurrentIndex(yilKutusu_->findData(yil_));
    ayKutusu_ = new QComboBox;
    ayKutusu_->setObjectName(QStringLiteral("mhDevirAy"));
    // The yearly entry carries no data. donem below sees an invalid QVariant for it and passes
    // nullopt, while the months carry 1 to 12.
    ayKutusu_->addItem(QStringLiteral("Yıllık / Genel"));
    for (int i = 0; i < 12; ++i)
        ayKutusu_->addItem(QString::fromUtf8(kMhAylar[i]), i + 1);
    ayKutusu_->setCurrentIndex(ay_ ? ayKutusu_->findData(*ay_) : 0);
    // Reads both boxes on a change of either, because year and month are stored together as one
    // period.
    const auto donem = [this] {
        const QVariant a = ayKutusu_->currentData();
        donemSec(yilKutusu_->currentData().toInt(),
                 a.isValid() ? std::optional<int>(a.toInt()) : std::nullopt);
    };
    connect(yilKutusu_, &QComboBox::currentIndexChanged, this, donem);
    connect(ayKutusu_, &QComboBox::currentIndexChanged, this, donem);
    iki->addWidget(new DpxAlan(QStringLiteral("Yıl"), true, yilKutusu_), 1, 0);
    iki->addWidget(
        new DpxAlan(QStringLiteral("Ay"), false, ayKutusu_, QStringLiteral("Boş = yıllık / genel")), 1, 1);
    iki->setColumnStretch(0, 1);
    iki->setColumnStretch(1, 1);
    d->addLayout(iki);
    tutar_ = new DpxGirdi({.metin = devir_ ? crSayiGirdisi(devir_->tutar) : QString(),
                           .ipucu = QStringLiteral("0,00"),
                           .sayisal = true});
    tutar_->setObjectName(QStringLiteral("mhDevirTutar"));
    auto *tutarAlani =
        new DpxAlan(QStringLiteral("Tutar (₺)"), true, tutar_, QStringLiteral("Türkçe biçim: 1.250,50"));
    // The same rule reads the text again in kaydet, so the line under the field and the amount
    // sent agree on how the typing is understood.
    dpxSayiSatiriKoy(tutarAlani, tutar_, mhTutarKurali());
    d->addWidget(tutarAlani);
    aciklama_ = new DpxGirdi({.metin = devir_ ? devir_->aciklama : QString(),
                              .ipucu = QStringLiteral("Örn: 2025 Aralık beyannamesinden devreden")});
    d->addWidget(new DpxAlan(QStringLiteral("Açıklama"), false, aciklama_));
    auto *satir = new QWidget;
    auto *sd = dpxYatayDuzen(satir);
    // The switch has already moved when this is called, so aktifDegisti has to put it back when
    // the change is not accepted.
    anahtar_ = new DpxAnahtar(aktif_, [this](bool v) { aktifDegisti(v); });
    anahtar_->setObjectName(QStringLiteral("mhDevirAktif"));
    sd->addWidget(anahtar_);
    auto *aktifMetni = new QLabel;
    aktifMetni->setObjectName(QStringLiteral("mhDevirAktifMetni"));
    sd->addWidget(aktifMetni, 1);
    d->addWidget(satir);
    altYer_ = new QWidget;
    dpxDikeyDuzen(altYer_);
    d->addWidget(altYer_);
    // Fills the kind box, which has been left empty so far, and the text beside the switch.
    ciz();
}

// The first message for a field wins, and a field without one gives empty text.
QString MhDevirFormu::hata(const QString &alan) const {
    for (const auto &[a, m] : hatalar_)
        if (a == alan)
            return m;
    return {};
}

bool MhDevirFormu::borcNotu() const {
    return vergi_ == u"kdv" && tip_ == u"kdv_borcu";
}

QStringList MhDevirFormu::yillar() const {
    QStringList l;
    for (int i = 0; i < yilKutusu_->count(); ++i)
        l << yilKutusu_->itemText(i);
    return l;
}

// The kind is checked against the new tax: one that it also has is kept, any other gives way to
// its first. This must precede ciz(), which fills the kind box for the new tax.
void MhDevirFormu::vergiSec(const QString &vergi) {
    vergi_ = vergi;
    tip_ = mhDevirTipi(turler_, vergi_, tip_);
    ciz();
}

void MhDevirFormu::tipSec(const QString &tip) {
    tip_ = tip;
    ciz();
}

// No redraw here, since nothing ciz() draws depends on the period.
void MhDevirFormu::donemSec(int yil, std::optional<int> ay) {
    yil_ = yil;
    ay_ = ay;
}

void MhDevirFormu::tutarYaz(const QString &metin) {
    tutar_->setMetin(metin);
}

// Activating asks first, because it can make another record passive; deactivating does not ask.
// sor = false skips the question. aktif_ changes only at the end, so until then a save or
// degerImzasi still sees the old state.
QCoro::Task<> MhDevirFormu::aktifDegisti(bool deger, bool sor) {
    // The form can be destroyed while the question is open, and its members must not be touched
    // after that.
    QPointer<MhDevirFormu> ben(this);
    // The body being sent already carries aktif_, so the switch goes back to that value.
    if (kaydediyor()) {
        anahtar_->setDeger(aktif_);
        co_return;
    }
    if (deger && sor) {
        DpxOnayAyari a;
        a.metin =
            QStringLiteral("Aynı vergi türü, devir tipi ve dönemdeki diğer aktif kayıt otomatik pasiflenir.");
        const bool tamam = co_await dpxOnay(window(), QStringLiteral("Kayıt aktif edilsin mi?"),
                                            QStringLiteral("Aktif et"), a);
        if (!ben)
            co_return;
        // Declined: the switch returns to the state that the form still holds.
        if (!tamam) {
            anahtar_->setDeger(aktif_);
            co_return;
        }
    }
    aktif_ = deger;
    ciz();
}

// Brings every widget that depends on the state in line with the fields. The choices call it after
// changing a field, and kaydet before and after sending. The texts of the amount and description
// inputs are left alone, so a redraw does not lose what was typed.
void MhDevirFormu::ciz() {
    const MhVergiTuru *t = mhVergiTuruBul(turler_, vergi_);
    // Each tax has its own kinds, so the list is replaced as a whole. An unknown tax leaves the
    // box empty.
    kutuyuDoldur(tipKutusu_, t ? t->tipler : MhEtiketler{}, tip_);
    {
        // Without the blocker, a changed index would call vergiSec, which calls ciz() again.
        const QSignalBlocker engel(vergiKutusu_);
        vergiKutusu_->setCurrentIndex(std::max(0, vergiKutusu_->findData(vergi_)));
    }
    anahtar_->setDeger(aktif_);
    anahtar_->setKilitli(kaydediyor());
    // Looked up by its object name, since the constructor keeps no member for this label; a
    // renamed label would silently stop changing.
    if (auto *l = findChild<QLabel *>(QStringLiteral("mhDevirAktifMetni")))
        l->setText(aktif_ ? QStringLiteral("Aktif — raporlarda kullanılır")
                          : QStringLiteral("Pasif — raporlarda kullanılmaz"));
    QLayout *ad = altYer_->layout();
    // takeAt hands over the layout item but not its widget. The item is deleted at once, the
    // widget when control is back in the event loop.
    while (QLayoutItem *o = ad->takeAt(0)) {
        if (o->widget())
            o->widget()->deleteLater();
        delete o;
    }
    for (const auto &[a, m] : hatalar_) {
        auto *l = kucuk(m, Tema::Palet::kirmizi600);
        // The field's key is part of the name: an error on "tutar" is found as "mhHata_tutar".
        l->setObjectName(QStringLiteral("mhHata_") + a);
        ad->addWidget(l);
    }
    if (borcNotu())
        ad->addWidget(
            kucuk(QStringLiteral("KDV borcu yalnız bilgi olarak gösterilir; KDV hesabına girmez (yalnız "
                                 "devreden KDV taşınır)."),
                  Tema::Palet::gri500));
    if (!genelHata_.isEmpty())
        ad->addWidget(new RpBant({.ton = QStringLiteral("hata"), .metin = genelHata_}));
}

// One text for everything the user can change; mhDevirPenceresi compares it with the starting one
// to tell unsaved edits. The control character between the parts keeps "12" and "3" apart from "1"
// and "23". Outer spaces are trimmed and so do not count as an edit.
QString MhDevirFormu::degerImzasi() const {
    return QStringList{vergi_,
                       tip_,
                       QString::number(yil_),
                       ay_ ? QString::number(*ay_) : QString(),
                       tutar_->metin().trimmed(),
                       aciklama_->metin().trimmed(),
                       aktif_ ? QStringLiteral("1") : QStringLiteral("0")}
        .join(u'\x1f');
}

bool MhDevirFormu::kaydediyor() const {
    return durum_->mesgul();
}

// Checks the input, sends it and sorts the outcome. True means the server accepted the record and
// the window was told to close; invalid input, a second press, an unsent write, a failure or a
// form that is gone give false.
QCoro::Task<bool> MhDevirFormu::kaydet() {
    // Leaves a second press without effect while the first write is running.
    if (kaydediyor())
        co_return false;
    QPointer<MhDevirFormu> ben(this);
    // Checked here first: with any message the form shows it and sends nothing, so no request id
    // is taken either.
    const MhEtiketler h = mhDevirDogrula(
        {.ay = ay_, .tip = tip_, .turler = &turler_, .tutar = tutar_->metin(), .vergi = vergi_, .yil = yil_});
    if (!h.isEmpty()) {
        hatalar_ = h;
        ciz();
        co_return false;
    }
    // Messages of an earlier attempt go before sending; the field errors of a refusal are appended
    // below and would otherwise join the old ones.
    hatalar_.clear();
    genelHata_.clear();
    ciz();
    // A yearly record sends "ay" as null instead of leaving it out.
    const Json govde{{"vergi", vergi_.toStdString()},
                     {"tip", tip_.toStdString()},
                     {"yil", yil_},
                     {"ay", ay_ ? Json(*ay_) : Json(nullptr)},
                     {"tutar", dpxSayiOku(tutar_->metin(), mhTutarKurali()).value_or(0)},
                     {"aciklama", aciklama_->metin().trimmed().toStdString()},
                     {"aktif", aktif_}};
    // One id per content: the same record sent again after an open answer goes under it.
    const QString kimlik = kimlik_.al(govde);
    // The id tells the two writes apart: none for a new record, the record's own for an edit.
    const std::optional<qint64> id = devir_ ? std::optional<qint64>(devir_->id) : std::nullopt;
    MuhasebeIstemci *istemci = &muhasebeIstemciProvider(oturum_);
    // Captures copies of the body, the ids and the client's address but nothing of the form, so
    // the write does not reach into a form closed in the meantime.
    DevirKaydi::Yazma yazma = [istemci, govde, id, kimlik] {
        return formIstegi(istemci->vergiDevirKaydet(govde, id, kimlik));
    };
    // A refusal is drawn below, under the form's own fields and on its band.
    DevirKaydi::Ayar ayar{.reddet = [](const QString &, const std::optional<RpHata> &) {
    }};
    QCoro::Task<DevirKaydi::Sonuc> kayit = DevirKaydi::kaydet(*durum_, std::move(yazma), std::move(ayar));
    const DevirKaydi::Sonuc s = co_await std::move(kayit);
    // Nothing below may run without the form. An unsent write also leaves here, before the request
    // id is released, and can be tried again under it.
    if (!ben || s.gonderilmedi)
        co_return false;
    // The id stays only while the outcome is open.
    if (!s.hata || !s.hata->belirsiz())
        kimlik_.birak();
    // The notice is shown before the window closes, while window() still leads to it. The server's
    // count of records made passive decides about the second line.
    if (s.sonuc) {
        dpxBildirim(window(), s.sonuc->mesaj,
                    {.alt = s.sonuc->pasiflenen >= 1
                                ? QStringLiteral("Aynı dönemdeki önceki aktif kayıt pasiflendi.")
                                : QString()});
        rpTazele(oturum_);
        dpxDiyalogKapat(this, true);
        co_return true;
    }
    // Field messages are drawn under the fields and the general one on the band; the window stays
    // open with what was typed.
    if (s.hata) {
        for (const auto &[a, m] : s.hata->hatalar())
            hatalar_.append({a, m});
        genelHata_ = s.hata->message();
        // With an open outcome the record may have been stored all the same, so the data is read
        // again although the form stays.
        if (s.hata->belirsiz())
            rpTazele(oturum_);
    }
    ciz();
    co_return false;
}

// Opens the form in a window and waits until it closes. True means a record was saved, which lets
// a caller tell it from a cancelled window.
QCoro::Task<bool> mhDevirPenceresi(QWidget *baglam, Kapsayici &oturum, std::optional<MhVergiDevir> devir,
                                   MhVergiTurleri turler) {
    // Asked before devir is moved into the form.
    const bool yeni = !devir;
    auto *form = new MhDevirFormu(oturum, std::move(turler), std::move(devir), rpBugun());
    auto *p = new DpxFormPenceresi({.baslik = yeni ? QStringLiteral("Yeni Açılış / Devir Bakiyesi")
                                                   : QStringLiteral("Açılış / Devir Bakiyesini Düzenle"),
                                    .govde = form,
                                    .enFazlaGenislik = 520});
    form->pencereAyarla(p);
    QPointer<MhDevirFormu> f(form);
    QObject::connect(p, &DpxFormPenceresi::kaydetIstendi, form, [f] {
        if (f)
            f->kaydet();
    });
    // The starting signature is taken once, here, after the constructor has set all fields.
    // Undoing an edit by hand makes the two equal again and the form counts as unchanged.
    p->kirliIslevAyarla([f, ilk = form->degerImzasi()] { return f && f->degerImzasi() != ilk; });
    // kaydet closes the window with true; a close without a value gives an invalid QVariant, which
    // reads as false.
    const QVariant v = co_await formPenceresiAc(baglam, p);
    co_return v.toBool();
}

// Builds the page once: header, frame, shortcut and, given the right to view, the watch on the
// list. izleme_ stays empty without that right, and the other methods take this as having no
// answer.
VergiDevirEkrani::VergiDevirEkrani(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), mesguller_(new SatirMesgulleri(this)) {
    setObjectName(QStringLiteral("vergiDevirEkrani"));
    // A row that becomes busy or free changes its buttons. The check is needed because goster()
    // reads izleme_ without testing it.
    connect(mesguller_, &SatirMesgulleri::degisti, this, [this] {
        if (izleme_)
            goster();
    });
    // Lets the page itself take the focus, so that the shortcut below, which works only with the
    // focus inside this widget, is reachable without a focused child.
    setFocusPolicy(Qt::StrongFocus);
    // The header scrolls with the page, within the page's margins, as every module's does.
    auto *baslikYeri = new QWidget;
    dizi_ = dpxDikeyDuzen(baslikYeri, 0, {18, 18, 18, 0});
    // No answer is there yet, so this first header has no "Yeni Kayıt" button; goster() builds it
    // again.
    basligiKur();
    cerceve_ = rpSayfaCercevesi(
        this, dpxDikeyDuzen(this), oturum_, QStringLiteral("/muhasebe/vergiler/acilis-devir"),
        QStringLiteral("Vergi devirlerini görüntüleme yetkiniz yok."), {}, baslikYeri);
    auto *yeni = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    yeni->setContext(Qt::WidgetWithChildrenShortcut);
    connect(yeni, &QShortcut::activated, this, [this] {
        // The same conditions as for the header's button: an answer has arrived and the records
        // may be changed.
        if (yanit() && duzenlenir())
            form(std::nullopt);
    });
    if (rpYetki(oturum_).muhasebeGor) {
        // The signal tells of changes from now on, so goster() is also called once directly to
        // draw the state the watch starts with.
        izleme_ = std::make_shared<MhVergiDevirSaglayici::Izleme>(mhVergiDevirProvider(oturum_).izle(0));
        connect(&izleme_->sinyal(), &SaglayiciSinyali::degisti, this, [this] { goster(); });
        goster();
    } else {
        // No right: no request.
        auto *kart = rpYetkiKarti(QStringLiteral("Vergi devirlerini görüntüleme yetkiniz yok."));
        kart->setObjectName(QStringLiteral("mhYetkisiz"));
        cerceve_->layout()->addWidget(kart);
    }
}

VergiDevirEkrani::~VergiDevirEkrani() = default;

// The pointer leads into the watched state and may not outlive a change of it. durumDegistir and
// form therefore copy the tax list out before they wait.
const MhVergiDevirListesi *VergiDevirEkrani::yanit() const {
    return izleme_ && izleme_->durum().deger ? &*izleme_->durum().deger : nullptr;
}

// Until an answer is there, the user's right alone decides; afterwards the list's own permissions
// come first.
bool VergiDevirEkrani::duzenlenir() const {
    const MhVergiDevirListesi *l = yanit();
    return mhDevirDuzenlenir(rpYetki(oturum_).vergiAyari, l ? l->izinler : RpIzinler::bos());
}

// The rows as the table shows them, by the same filters as govde; empty without an answer.
QList<MhVergiDevir> VergiDevirEkrani::satirlar() const {
    const MhVergiDevirListesi *l = yanit();
    return l ? mhDevirSatirlari(l->devirler, _pasifleriGoster, _vergiSuzgeci) : QList<MhVergiDevir>{};
}

// Made anew on each goster(), because the button depends on the answer and its permissions.
// yerlestir gets both the layout and baslik_, the header in place so far.
void VergiDevirEkrani::basligiKur() {
    QList<QWidget *> eylemler;
    if (rpYetki(oturum_).muhasebeGor && yanit() && duzenlenir()) {
        QPointer<VergiDevirEkrani> ben(this);
        auto *d = new DpxDugme({.etiket = QStringLiteral("Yeni Kayıt"),
                                .simge = Ikon{0x2b},
                                .birincil = true,
                                .eylem =
                                    [ben] {
                                        if (ben)
                                            ben->form(std::nullopt);
                                    },
                                .ipucu = QStringLiteral("Açılış / devir bakiyesi ekle (Ctrl+N)")});
        d->setObjectName(QStringLiteral("mhYeniKayit"));
        eylemler << d;
    }
    auto *yeni = new MuhasebeBaslik(
        oturum_, QStringLiteral("devir"),
        QStringLiteral("Vergi açılış ve devir bakiyeleri (devreden KDV, geçmiş yıl zararı …)"), eylemler);
    MuhasebeBaslik::yerlestir(dizi_, baslik_, yeni);
}

// Must not be called without izleme_. The body is passed as a callback, so the frame can show
// loading or an error without one being built here.
void VergiDevirEkrani::goster() {
    const SaglayiciDurumu<MhVergiDevirListesi> &d = izleme_->durum();
    cerceve_->goster(d.yukleniyor, d.deger.has_value(), d.hata,
                     [this, &d]() -> QWidget * { return govde(*d.deger); });
    basligiKur();
}

// Draws again from the answer at hand; a filter sends no request.
void VergiDevirEkrani::pasifleriGoster(bool g) {
    _pasifleriGoster = g;
    goster();
}

void VergiDevirEkrani::vergiSuzgeci(const QString &v) {
    _vergiSuzgeci = v;
    goster();
}

// Builds the whole body anew from the answer and the two filter fields. The filter widgets are new
// each time as well, so their state has to live in _pasifleriGoster and _vergiSuzgeci.
QWidget *VergiDevirEkrani::govde(const MhVergiDevirListesi &l) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 12, {18, 0, 18, 18});
    // The server's explanation takes the place of the built-in one when it sends any.
    const QString aciklama =
        l.aciklama.isEmpty()
            ? QStringLiteral(
                  "Dönem, bakiyenin GİRDİĞİ ilk dönemdir: \"2026 / Yıllık\" devreden KDV, 2026 Ocak ayının "
                  "açılış devridir (KDVde yıllık ≡ Ocak). KDV Analizi açılışı yalnız kendi döneminden "
                  "okur; tanımsızsa uyarı gösterir. Aynı tür, tip ve dönemde tek aktif kayıt olur.")
            : l.aciklama;
    d->addWidget(new RpBant({.ton = QStringLiteral("bilgi"), .metin = aciklama}));
    const bool duzenle = duzenlenir();
    if (!duzenle) {
        auto *kilit =
            new RpBant({.ton = QStringLiteral("bilgi"),
                        .metin = QStringLiteral("Kayıtları yalnız firma sahibi ya da vergi ayarları yetkisi "
                                                "olan kullanıcılar değiştirebilir."),
                        .simge = Ikon{0xf023}});
        kilit->setObjectName(QStringLiteral("mhKilitBandi"));
        d->addWidget(kilit);
    }
    QPointer<VergiDevirEkrani> ben(this);
    auto *vergi = new QComboBox;
    vergi->setFixedWidth(170);
    // Carries an empty text as its value, which mhDevirSatirlari reads as no filter.
    vergi->addItem(QStringLiteral("Tüm vergi türleri"), QString());
    for (const auto &[a, t] : l.turler)
        vergi->addItem(t.etiket, a);
    // Selected before the connection is made, so restoring the choice does not start another
    // redraw.
    vergi->setCurrentIndex(std::max(0, vergi->findData(_vergiSuzgeci)));
    connect(vergi, &QComboBox::currentIndexChanged, this, [ben, vergi] {
        const QString v = vergi->currentData().toString();
        // vergiSuzgeci redraws the page and so replaces the very box that is sending this signal.
        // Queued, it runs after the signal has returned, and ben is checked again because the page
        // may be gone by then.
        QMetaObject::invokeMethod(
            ben,
            [ben, v] {
                if (ben)
                    ben->vergiSuzgeci(v);
            },
            Qt::QueuedConnection);
    });
    // Counted over all records regardless of the tax filter, so the number can be higher than the
    // passive rows that ticking the box adds.
    const auto pasifSayisi =
        std::count_if(l.devirler.begin(), l.devirler.end(), [](const MhVergiDevir &x) { return !x.aktif; });
    auto *pasif = new QCheckBox(QStringLiteral("Pasifleri göster (%1)").arg(pasifSayisi));
    pasif->setObjectName(QStringLiteral("mhPasifler"));
    pasif->setChecked(_pasifleriGoster);
    // Put off for the same reason as the tax box: the redraw replaces this check box.
    connect(pasif, &QCheckBox::toggled, this, [ben](bool g) {
        QMetaObject::invokeMethod(
            ben,
            [ben, g] {
                if (ben)
                    ben->pasifleriGoster(g);
            },
            Qt::QueuedConnection);
    });
    auto *sag = new QWidget;
    auto *sd = dpxYatayDuzen(sag);
    sd->addWidget(vergi);
    sd->addWidget(pasif);
    const QList<MhVergiDevir> satirlar = mhDevirSatirlari(l.devirler, _pasifleriGoster, _vergiSuzgeci);
    QWidget *icerik;
    if (satirlar.isEmpty()) {
        // Tells an empty list from one the filters hide: a list with nothing but passive records
        // falls under the second text while they are not shown.
        QString metin = l.devirler.isEmpty() ? QStringLiteral("Henüz açılış/devir kaydı yok.")
                                             : QStringLiteral("Süzgece uyan kayıt yok.");
        // The hint names the header's button, which exists only for those who may edit.
        if (l.devirler.isEmpty() && duzenle)
            metin += QStringLiteral(" \"Yeni Kayıt\" ile ekleyin.");
        icerik = new DpxBos(Ikon{0xf1da}, metin);
    } else {
        auto *t = new DpxTablo(
            {DpxSutun::esnek(QStringLiteral("Vergi Türü"), 13),
             DpxSutun::esnek(QStringLiteral("Devir Tipi"), 14), DpxSutun::esnek(QStringLiteral("Dönem"), 11),
             DpxSutun::esnek(QStringLiteral("Tutar"), 12, true),
             DpxSutun::esnek(QStringLiteral("Açıklama"), 18),
             DpxSutun::esnek(QStringLiteral("Oluşturan"), 11),
             DpxSutun::esnek(QStringLiteral("Güncelleme"), 10), DpxSutun::esnek(QStringLiteral("Durum"), 8),
             DpxSutun::sabit(QStringLiteral("İşlemler"), 100, true)},
            kDpxDarPencereTabloGenisligi);
        t->setObjectName(QStringLiteral("mhDevirTablosu"));
        // The page scrolls as a whole, so the table takes its full height instead of scrolling by
        // itself.
        t->kendiKaydirirAyarla(false);
        QList<DpxSatir> satirHucreleri;
        QList<double> opaklik;
        const DpxYaziStili gri{.boyut = 11.5, .renk = QColor::fromRgba(Tema::Palet::gri500)};
        for (const MhVergiDevir &x : satirlar) {
            DpxHucre islem;
            // While a row's write runs, an ellipsis stands in place of its buttons, so it cannot
            // be started twice. Without the right to edit, the cell stays empty.
            if (duzenle && mesguller_->mesgul(x.id)) {
                islem = DpxHucre::metin(QStringLiteral("…"), gri);
            } else if (duzenle) {
                const bool aktif = x.aktif;
                // The buttons take the record by value: satirlar is local to this call and gone by
                // the time one is pressed.
                islem = DpxHucre::satirlar(
                    {{DpxParca::dugme({.simge = Ikon{0xf304},
                                       .eylem =
                                           [ben, x] {
                                               if (ben)
                                                   ben->form(x);
                                           },
                                       .ipucu = QStringLiteral("Düzenle"),
                                       .ic = {8, 5, 8, 5}}),
                      DpxParca::dugme({.simge = Ikon{aktif ? char32_t(0xf011) : char32_t(0xf2ea)},
                                       .eylem =
                                           [ben, x, aktif] {
                                               if (ben)
                                                   ben->durumDegistir(x, !aktif);
                                           },
                                       .ipucu = aktif ? QStringLiteral("Pasifleştir")
                                                      : QStringLiteral("Yeniden etkinleştir"),
                                       .ic = {8, 5, 8, 5}})}});
            }
            // The cells follow the order of the columns above, and the column numbers used for the
            // widths below count on it too. A record that was never updated shows its creation
            // date under "Güncelleme".
            satirHucreleri << DpxSatir{
                DpxHucre::metin(x.vergiEtiketi(l.turler), {.agirlik = QFont::DemiBold}),
                DpxHucre(x.tipEtiketi(l.turler)),
                DpxHucre(x.donemEtiketi()),
                DpxHucre::metin(crPara(x.tutar), {.agirlik = QFont::DemiBold}),
                DpxHucre::metin(x.aciklama.isEmpty() ? QStringLiteral("—") : x.aciklama, gri),
                DpxHucre::metin(x.olusturan.isEmpty() ? QStringLiteral("—") : x.olusturan, gri),
                DpxHucre::metin(crTarih(x.guncelleme.isEmpty() ? x.olusturma : x.guncelleme), gri),
                x.aktif ? DpxHucre::pill({.metin = QStringLiteral("Aktif"),
                                          .arka = QColor::fromRgba(Tema::Palet::yesil50),
                                          .yazi = QColor::fromRgba(Tema::Palet::yesil700)})
                        : DpxHucre::pill({.metin = QStringLiteral("Pasif"),
                                          .arka = QColor::fromRgba(Tema::Palet::gri100),
                                          .yazi = QColor::fromRgba(Tema::Palet::gri500)}),
                islem};
            // One value per row in the order of satirHucreleri; passive rows are drawn paler.
            opaklik << (x.aktif ? 1.0 : 0.55);
        }
        // The period, the amount, the date and the state are read whole: each keeps what the
        // page's cells in it need, and the texts share the rest, so in a 1100 px window the row
        // buttons stand in view without a sideways scroll.
        const QList<qreal> olculen = dpxSutunIhtiyaclari(*t, satirHucreleri);
        QList<DpxSutun> sutunlar = t->sutunlar();
        // Dönem, Tutar, Güncelleme and Durum by position; these numbers must move along when a
        // column is added or shifted.
        for (const int c : {2, 3, 6, 7})
            sutunlar[c].enAz = olculen.value(c);
        // The tax's and the kind's two-word captions stay on one line: broken in two in a
        // narrow window they made the whole header two lines tall.
        for (const int c : {0, 1})
            sutunlar[c].enAz = dpxBaslikGenisligi(*t, c);
        t->sutunlariAyarla(std::move(sutunlar));
        t->satirlariAyarla(satirHucreleri, std::nullopt, opaklik);
        icerik = t;
    }
    // The caption counts the rows shown, not the whole list: 3 of 10 records after filtering read
    // as 3.
    auto *kart = new DpxKart(new DpxKartBasligi(Ikon{0xf1da}, QColor::fromRgba(Tema::Palet::mavi600),
                                                QStringLiteral("Açılış / Devir Bakiyeleri"),
                                                rpAdet(satirlar.size()) + QStringLiteral(" kayıt"), sag),
                             icerik);
    d->addWidget(kart);

    // A short list stands at the top; the room under it stays empty.
    d->addStretch(1);
    return w;
}

bool VergiDevirEkrani::isleniyor(qint64 id) const {
    return mesguller_->mesgul(id);
}

namespace {

// Sends one activation or deactivation and turns its outcome into a SatirYaniti; a failed request
// is reported in it instead of being thrown. It stands outside the class and takes its arguments
// by value, so it can finish after the page is closed.
QCoro::Task<SatirYaniti> devirDurumuGonder(Kapsayici *oturum, std::shared_ptr<YazmaKimligi> kimlik,
                                           QString anahtar, qint64 kayit, bool aktif) {
    const QString id = kimlik->al(anahtar);
    SatirYaniti y;
    try {
        MuhasebeIstemci &c = muhasebeIstemciProvider(*oturum);
        QCoro::Task<MhIslemSonucu> gorev =
            aktif ? c.vergiDevirAktifle(kayit, id) : c.vergiDevirPasifle(kayit, id);
        const MhIslemSonucu s = co_await std::move(gorev);
        // An empty error reports the write as settled, so the id is not held for a later press.
        kimlik->sonuc({});
        y.sonuc = SatirSonucu::kaydedildi;
        // The server may find the record already in the wanted state; that counts as saved, with
        // wording of its own.
        y.mesaj = s.degismedi ? QStringLiteral("Kayıt zaten bu durumdaydı") : s.mesaj;
        if (s.pasiflenen > 0)
            y.uyari = QStringLiteral("Aynı dönemdeki önceki aktif kayıt pasiflendi.");
    } catch (...) {
        const std::exception_ptr hata = std::current_exception();
        // An open outcome keeps the id: the same press again is the same write.
        kimlik->sonuc(hata);
        // An open outcome is kept apart from a refusal, because the write may have taken effect.
        y.sonuc = RpHata::den(hata).belirsiz() ? SatirSonucu::belirsiz : SatirSonucu::reddedildi;
        y.hata = rpHataMetni(hata);
    }
    co_return y;
}

} // namespace

// Switches one record on or off through the shared row action, asking first unless sor is false.
// The request, the busy mark and the refresh are described in ayar, and satirEylemi is left to run
// them.
QCoro::Task<> VergiDevirEkrani::durumDegistir(MhVergiDevir d, bool aktif, bool sor) {
    const MhVergiDevirListesi *l = yanit();
    // Copied, because the answer behind l may be replaced while the question or the request is
    // open.
    const MhVergiTurleri turler = l ? l->turler : MhVergiTurleri{};
    const QString ozet =
        QStringLiteral("%1 · %2 · %3 (%4)")
            .arg(d.vergiEtiketi(turler), d.tipEtiketi(turler), d.donemEtiketi(), crPara(d.tutar));
    // One id per record and wanted state while its outcome is open.
    const QString anahtar = QStringLiteral("%1:%2").arg(d.id).arg(aktif);
    auto &k = kimlikler_[anahtar];
    if (!k)
        k = std::make_shared<YazmaKimligi>(mhIstekKimligi);
    // A shared owner for the lambda below: the id then lives as long as the request, even when the
    // page and its kimlikler_ are gone.
    const std::shared_ptr<YazmaKimligi> kimlik = k;
    // The lambdas take the session's address instead of the page's, so neither depends on the page
    // still being there.
    Kapsayici *oturum = &oturum_;
    const qint64 kayit = d.id;
    SatirEylemiAyari ayar{
        .anahtar = QString::number(d.id),
        .mesguller = mesguller_,
        .gonder = [oturum, kimlik, anahtar, kayit,
                   aktif] { return devirDurumuGonder(oturum, kimlik, anahtar, kayit, aktif); },
        .hataBasligi = aktif ? QStringLiteral("Etkinleştirilemedi") : QStringLiteral("Pasifleştirilemedi"),
        .tazele =
            [oturum] {
                rpTazele(*oturum);
            }};
    // Without the question these settings stay at their defaults. The text names the record by
    // tax, kind, period and amount, and only deactivating is marked as the dangerous choice.
    if (sor) {
        ayar.soruBasligi = aktif ? QStringLiteral("Kayıt etkinleştirilsin mi?")
                                 : QStringLiteral("Kayıt pasifleştirilsin mi?");
        ayar.soruDugmesi = aktif ? QStringLiteral("Etkinleştir") : QStringLiteral("Pasifleştir");
        ayar.soru.metin =
            ozet +
            (aktif ? QStringLiteral(" yeniden raporlarda kullanılır. Aynı tür, tip ve dönemdeki aktif kayıt "
                                    "otomatik pasiflenir.")
                   : QStringLiteral(
                         " raporlarda kullanılmaz. Kayıt silinmez; yeniden etkinleştirebilirsiniz."));
        ayar.soru.tehlike = !aktif;
    }
    const SatirSonucu s = co_await satirEylemi(window(), std::move(ayar));
    Q_UNUSED(s)
}

// Opens the form for d, or for a new record without one. The window's result is not used, since
// kaydet has already called rpTazele when something was saved.
QCoro::Task<> VergiDevirEkrani::form(std::optional<MhVergiDevir> d) {
    const MhVergiDevirListesi *l = yanit();
    MhVergiTurleri turler = l ? l->turler : MhVergiTurleri{};
    co_await mhDevirPenceresi(window(), oturum_, std::move(d), std::move(turler));
}

} // namespace tarvix
