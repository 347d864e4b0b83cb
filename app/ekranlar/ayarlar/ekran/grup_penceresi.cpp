/*
 * Builds the window that creates or edits a user group, with a name, a description and a checkbox
 * for each permission under its module. secili_ holds the ticked permissions: a click changes it
 * through yetkiSec or moduluSec, and guncelle then brings boxes, counts and buttons in line with
 * it. kaydet sends a new group through akis_, which can end uncertain and can be restored from the
 * session's pending writes; an edit goes straight to the client and has no akis_. An uncertain
 * create is settled by another kaydet or by kaydedildiSay. ac opens the window and hands back the
 * message of the save.
 */
#include "app/ekranlar/ayarlar/ekran/grup_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ayarlar/ekran/ay_parcalar.h"
#include "app/ekranlar/ayarlar/veri/ay_saglayicilar.h"
#include "app/ekranlar/ayarlar/veri/ayar_hata.h"
#include "app/ekranlar/ayarlar/veri/ayarlar_istemci.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

using GrupAkisi = YazmaAkisi<QString, AyarHata>;
using GrupKaydi = FormKaydi<QString, AyarHata>;

// The checkboxes of one module in rows: a column per 240 px (1 to 4), 10 px across, 8 down.
class YetkiIzgarasi : public QWidget {
public:
    // There is no layout: resizeEvent places the boxes by their index, so the order of adding is
    // the order on screen, left to right and then down.
    void ekle(QWidget *w) {
        w->setParent(this);
        ogeler_.append(w);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override {
        const int n = GrupPenceresi::sutunSayisi(w);
        // Rounds up to whole rows: 7 boxes at 720 px make 3 columns and (7 + 2) / 3 = 3 rows, so
        // three box heights and two gaps of 8.
        const int satir = (int(ogeler_.size()) + n - 1) / n;
        return satir == 0 ? 0 : satir * tek() + (satir - 1) * 8;
    }
    QSize sizeHint() const override { return {720, heightForWidth(720)}; }
    QSize minimumSizeHint() const override { return {200, heightForWidth(200)}; }

protected:
    void resizeEvent(QResizeEvent *) override {
        const int w = width();
        const int n = GrupPenceresi::sutunSayisi(w);
        // The gaps are taken off before dividing: 500 px give 2 columns of (500 - 10) / 2 = 245,
        // the second starting at 255. Box 2 opens the next row at 0.
        const int gen = (w - 10 * (n - 1)) / n;
        for (int i = 0; i < ogeler_.size(); ++i)
            ogeler_[i]->setGeometry((i % n) * (gen + 10), (i / n) * (tek() + 8), gen, tek());
        // A new width can change the number of columns and so the height needed. The parent layout
        // is asked again only when the present height does not match.
        if (height() != heightForWidth(w))
            updateGeometry();
    }

private:
    // The first box's height stands for all of them, so every row is equally high.
    int tek() const { return ogeler_.isEmpty() ? 0 : ogeler_.first()->sizeHint().height(); }
    QList<QWidget *> ogeler_;
};

// A module's block: a rounded grey frame, painted (a style sheet per block costs more than the
// whole matrix's checkboxes).
class GrupBlogu : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(Tema::Palet::gri200));
        // The half pixel inset puts the one pixel line on pixel centres, so it stays sharp and
        // inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

QLabel *gpBaslik() {
    auto *l = new QLabel;
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    f.setPixelSize(13);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(Tema::Palet::gri800));
    l->setPalette(pal);
    return l;
}

std::shared_ptr<BekleyenYazmalar> gpBekleyenYazmalar(Kapsayici &oturum) {
    return oturumunBekleyenYazmalari(oturum, QStringLiteral("ayarlar"));
}

Json grupGovdesiJson(const QString &ad, const QString &aciklama, const QSet<qint64> &secili) {
    // A QSet has no fixed order; sorting gives the same selection the same body each time: 7 and 3
    // become [3, 7]. The keys written below are the ones the constructor reads when it restores a
    // pending create.
    QList<qint64> s(secili.begin(), secili.end());
    std::sort(s.begin(), s.end());
    Json l = Json::array();
    for (qint64 id : s)
        l.push_back(id);
    return Json{
        {"ad", ad.trimmed().toStdString()}, {"aciklama", aciklama.trimmed().toStdString()}, {"secili", l}};
}

// The read-back of an open create: the groups hold one of that name.
QCoro::Task<std::optional<QString>> grupAdiylaBul(const AyarlarIstemci *istemci, QString ad) {
    // The name is the only thing compared, without regard to case or outer spaces. An empty name
    // matches nothing, so a body without one cannot settle on some other group.
    const QList<AyGrup> liste = co_await istemci->gruplar();
    for (const AyGrup &g : liste)
        if (!ad.isEmpty() && g.ad.trimmed().compare(ad, Qt::CaseInsensitive) == 0)
            co_return QStringLiteral("Kullanıcı grubu oluşturuldu.");
    co_return std::nullopt;
}

QString jsonMetni(const Json &j, const char *a) {
    // A missing key or a value that is no string gives an empty text instead of an exception,
    // which matters for bodies restored from storage.
    const auto it = j.find(a);
    return it != j.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

} // namespace

// One module's part of the matrix. kimlikler keeps the catalogue's order and the count, kutular
// finds a box by its permission id. The widgets belong to their Qt parents; only the struct itself
// is freed by the window's destructor.
struct GrupPenceresi::Blok {
    QString kod;
    QString etiket;
    QList<qint64> kimlikler;
    QLabel *baslik = nullptr;
    DpxOnayKutusu *tumu = nullptr;
    QHash<qint64, DpxOnayKutusu *> kutular;
};

int GrupPenceresi::sutunSayisi(int genislik) {
    // Whole columns of 240 px, at least 1 and at most 4: 100 gives 1, 719 gives 2, 2000 gives 4.
    // Never 0, which the grid's divisions rely on.
    return std::clamp(genislik / 240, 1, 4);
}

// The base class is built before the members, so the title and button label still read grup before
// it is moved into grup_. ilkSecili_ copies the member secili_, since the parameter has been moved
// from by then.
GrupPenceresi::GrupPenceresi(Kapsayici &oturum, std::optional<AyGrup> grup, QList<AyYetkiModulu> katalog,
                             QSet<qint64> secili, QWidget *ust)
    : DpxFormPenceresi({.baslik = grup ? QStringLiteral("Grubu Düzenle · ") + grup->ad
                                       : QStringLiteral("Yeni Kullanıcı Grubu"),
                        .govde = new QWidget,
                        .enFazlaGenislik = 860,
                        .birincilEtiket = grup ? QStringLiteral("Kaydet") : QStringLiteral("Oluştur"),
                        .mesgulEtiket = QStringLiteral("Kaydediliyor")},
                       ust),
      oturum_(oturum), grup_(std::move(grup)), katalog_(std::move(katalog)), secili_(std::move(secili)),
      ilkSecili_(secili_) {
    setObjectName(QStringLiteral("GrupPenceresi"));
    QWidget *govde = DpxPencere::govde();
    auto *dizi = dpxDikeyDuzen(govde, 12);
    QWidget *adKutusu = nullptr;
    ad_ = new DpxGirdi({.metin = grup_ ? grup_->ad : QString(),
                        .ipucu = QStringLiteral("Örn. Depo Ekibi"),
                        .otomatikOdak = !grup_});
    ad_->setObjectName(QStringLiteral("gf-ad"));
    ad_->alan()->setMaxLength(100);
    // A system group shows its name in a locked field, but ad_ still exists because the dirty
    // check reads it. Hidden and placed under the locked field, it is freed along with it.
    if (sistem()) {
        ad_->hide();
        adKutusu =
            new AyKilitliAlan(grup_->ad, QStringLiteral("Sistem grubu: adı değiştirilemez, silinemez."));
        adKutusu->setObjectName(QStringLiteral("gf-ad"));
        ad_->setParent(adKutusu);
    } else {
        adKutusu = ad_;
    }
    adAlani_ =
        new DpxAlan(QStringLiteral("Grup adı"), !sistem(), adKutusu,
                    sistem() ? QStringLiteral("Sistem grubunun adı değiştirilemez; yetkileri ve açıklaması "
                                              "düzenlenebilir.")
                             : QString());
    // The key under which hataGoster reports a name error, so the message lands at this field.
    alanKaydet(QStringLiteral("name"), adAlani_);
    aciklama_ =
        new DpxGirdi({.metin = grup_ ? grup_->aciklama : QString(), .ipucu = QStringLiteral("İsteğe bağlı")});
    aciklama_->setObjectName(QStringLiteral("gf-aciklama"));
    dizi->addWidget(new DpxIkili(adAlani_, new DpxAlan(QStringLiteral("Açıklama"), false, aciklama_)));

    auto *baslik = new QHBoxLayout;
    baslik->addWidget(ayFormEtiketi(QStringLiteral("YETKİLER"), Tema::Palet::gri500, 11, true), 1);
    sayim_ = ayFormEtiketi({}, Tema::Palet::gri500, 11.5);
    sayim_->setObjectName(QStringLiteral("gf-sayim"));
    baslik->addWidget(sayim_);
    dizi->addLayout(baslik);
    if (katalog_.isEmpty())
        dizi->addWidget(ayFormEtiketi(QStringLiteral("Yetki kataloğu boş."), Tema::Palet::gri500, 12.5));
    for (const AyYetkiModulu &m : katalog_) {
        auto *b = new Blok{.kod = m.modulKodu, .etiket = m.etiket};
        auto *kutu = new GrupBlogu;
        kutu->setObjectName(QStringLiteral("gf-modul-") + m.modulKodu);
        auto *kd = dpxDikeyDuzen(kutu, 8, {12, 8, 12, 10});
        auto *bas = new QHBoxLayout;
        b->baslik = gpBaslik();
        bas->addWidget(b->baslik, 1);
        // Copied for the callback, which runs long after the loop variable is gone.
        const QString kod = m.modulKodu;
        b->tumu = new DpxOnayKutusu(false, QStringLiteral("Tümünü seç"), {},
                                    [this, kod](bool hepsi) { moduluSec(kod, hepsi); });
        b->tumu->setObjectName(QStringLiteral("gf-tumu-") + m.modulKodu);
        bas->addWidget(b->tumu);
        kd->addLayout(bas);
        auto *izgara = new YetkiIzgarasi;
        for (const AyYetki &y : m.yetkiler) {
            const qint64 id = y.id;
            auto *k = new DpxOnayKutusu(secili_.contains(id), y.etiket, {},
                                        [this, id](bool s) { yetkiSec(id, s); });
            k->setObjectName(QStringLiteral("gf-yetki-") + QString::number(id));
            izgara->ekle(k);
            b->kimlikler.append(id);
            b->kutular.insert(id, k);
        }
        kd->addWidget(izgara);
        dizi->addWidget(kutu);
        bloklar_.append(b);
    }

    belirsizBandi_ = new QWidget;
    auto *bant = dpxDikeyDuzen(belirsizBandi_);
    belirsizMetni_ = ayFormEtiketi({}, Tema::Palet::amber800, 12.5);
    bant->addWidget(belirsizMetni_);
    auto *say = new DpxDugme({.etiket = QStringLiteral("Kaydedildi say"), .eylem = [this] {
                                  kaydedildiSay();
                              }});
    say->setObjectName(QStringLiteral("gf-kaydedildi-say"));
    bant->addWidget(say, 0, Qt::AlignLeft);
    belirsizBandi_->hide();
    dizi->addWidget(belirsizBandi_);
    hataKutusu_ = new AyHataKutusu;
    dizi->addWidget(hataKutusu_);

    // Only a create gets a flow. For an edit akis_ stays null, belirsiz() is false and the band
    // below the matrix never shows.
    if (!grup_) {
        const AyarlarIstemci *istemci = &ayarlarIstemciProvider(oturum_);
        GrupAkisi::GovdeliSonuclandirma geriOku = [istemci](QString, Json govde) {
            return grupAdiylaBul(istemci, jsonMetni(govde, "ad"));
        };
        akis_ = new GrupAkisi({}, std::move(geriOku), YazmaAkisiAyari{.otomatikTekrar = 0}, this);
        // The store has to be attached before the next call, which looks in it for a create left
        // open.
        akis_->bekleyenDosyasiAyarla(gpBekleyenYazmalar(oturum_), QStringLiteral("grup:yeni"));
        // The stored body holds only values, so the sending function is rebuilt from them; the
        // flow supplies the request id when it calls it. Entries of the selection that are no
        // integers are skipped.
        const bool geldi = akis_->bekleyeniGeriYukle([istemci](const Json &g) {
            const QString ad = jsonMetni(g, "ad");
            const QString aciklama = jsonMetni(g, "aciklama");
            QSet<qint64> s;
            for (const Json &e : g.value("secili", Json::array()))
                if (e.is_number_integer())
                    s.insert(e.get<qint64>());
            return GrupAkisi::Gonderim([istemci, ad, aciklama, s](QString kimlik) {
                return istemci->grupOlustur(ad, aciklama, s, std::move(kimlik));
            });
        });
        if (geldi && akis_->govde()) {
            // The open create of the last session: its values shown, settled before anything else.
            ad_->setMetin(jsonMetni(*akis_->govde(), "ad"));
            aciklama_->setMetin(jsonMetni(*akis_->govde(), "aciklama"));
            // The restored selection replaces the one passed in, while ilkSecili_ keeps the
            // latter, so the difference counts as an unsaved change.
            secili_.clear();
            for (const Json &e : akis_->govde()->value("secili", Json::array()))
                if (e.is_number_integer())
                    secili_.insert(e.get<qint64>());
        }
        // Connected after the restore; the guncelle at the end of the constructor draws whatever
        // was restored.
        connect(akis_, &YazmaAkisiTemeli::degisti, this, &GrupPenceresi::guncelle);
    }
    kirliIslevAyarla([this] {
        // An uncertain save counts as unsaved even when no value differs. Selections are compared
        // as sets, so ticking a box and unticking it again leaves the form clean.
        return belirsiz() || secili_ != ilkSecili_ || ad_->metin() != (grup_ ? grup_->ad : QString()) ||
               aciklama_->metin() != (grup_ ? grup_->aciklama : QString());
    });
    connect(this, &DpxFormPenceresi::kaydetIstendi, this, [this] { kaydet(); });
    guncelle();
}

GrupPenceresi::~GrupPenceresi() {
    // The blocks are plain structs without a Qt parent, so nothing else frees them.
    qDeleteAll(bloklar_);
}

void GrupPenceresi::yetkiSec(qint64 id, bool secili) {
    if (secili)
        secili_.insert(id);
    else
        secili_.remove(id);
    guncelle();
}

// Changes the whole module first and redraws once, not once per permission. The casts to void give
// both arms of the conditional one type, as insert returns an iterator and remove a bool.
void GrupPenceresi::moduluSec(const QString &modul, bool hepsi) {
    for (const Blok *b : bloklar_)
        if (b->kod == modul)
            for (qint64 id : b->kimlikler)
                hepsi ? void(secili_.insert(id)) : void(secili_.remove(id));
    guncelle();
}

bool GrupPenceresi::modulTamami(const QString &modul) const {
    for (const Blok *b : bloklar_)
        if (b->kod == modul)
            return b->tumu->deger();
    // An unknown module counts as not complete.
    return false;
}

QString GrupPenceresi::modulBasligi(const QString &modul) const {
    for (const Blok *b : bloklar_)
        if (b->kod == modul)
            return b->baslik->text();
    return {};
}

QString GrupPenceresi::sayimMetni() const {
    return sayim_->text();
}

QString GrupPenceresi::hataMetni() const {
    return hataKutusu_->mesaj();
}

bool GrupPenceresi::belirsiz() const {
    return akis_ && akis_->asama() == YazmaAsamasi::belirsiz;
}

// Writes the state into the widgets and is called after each change of secili_ or of the flow. It
// reads nothing back from the boxes, so a change made to a box alone would be lost here.
void GrupPenceresi::guncelle() {
    int toplam = 0;
    for (const AyYetkiModulu &m : katalog_)
        toplam += int(m.yetkiler.size());
    sayim_->setText(QStringLiteral("%1 / %2 yetki seçili").arg(secili_.size()).arg(toplam));
    for (Blok *b : bloklar_) {
        int a = 0;
        for (qint64 id : b->kimlikler) {
            const bool s = secili_.contains(id);
            a += s;
            b->kutular.value(id)->setDeger(s);
        }
        b->baslik->setText(QStringLiteral("%1  ·  %2 / %3").arg(b->etiket).arg(a).arg(b->kimlikler.size()));
        // A module without permissions is not shown as fully selected, though 0 of 0 would be
        // equal. With 2 of 3 ticked the title ends in "2 / 3" and the box stays empty.
        b->tumu->setDeger(!b->kimlikler.isEmpty() && a == b->kimlikler.size());
    }
    const bool acik = belirsiz();
    belirsizBandi_->setVisible(acik);
    // Only the label changes: "Tekrar dene" raises the same signal as "Oluştur", so a retry runs
    // through kaydet with its checks.
    if (akis_)
        birincilAyarla(acik ? QStringLiteral("Tekrar dene") : QStringLiteral("Oluştur"),
                       [this] { Q_EMIT kaydetIstendi(); });
    if (acik && belirsizMetni_->text().isEmpty())
        belirsizMetni_->setText(QStringLiteral("Grubun kaydedilip kaydedilmediği belli değil. Listede varsa "
                                               "\"Kaydedildi say\"; yoksa \"Tekrar dene\" "
                                               "aynı kaydı aynı işlem numarasıyla gönderir."));
}

// A message goes either to the name field or to the box at the bottom, and the other place is
// cleared. An empty message with false clears both.
void GrupPenceresi::hataGoster(const QString &mesaj, bool adHatasi) {
    QList<std::pair<QString, QString>> h;
    if (adHatasi && !mesaj.isEmpty())
        h.append({QStringLiteral("name"), mesaj});
    alanHatalariAyarla(h);
    hataKutusu_->mesajAyarla(adHatasi ? QString() : mesaj);
}

QCoro::Task<> GrupPenceresi::kaydet() {
    // Nothing starts while a save runs, after the window has finished, or while the flow is still
    // asking about the outcome of an earlier create.
    if (durum().mesgul() || bitti() || (akis_ && akis_->sorguluyor()))
        co_return;
    // A system group keeps its stored name, since its field is locked; the check for an empty name
    // is therefore skipped for it.
    const QString ad = sistem() ? grup_->ad : ad_->metin().trimmed();
    if (ad.isEmpty() && !sistem()) {
        hataGoster(QStringLiteral("Grup adı zorunludur."), true);
        co_return;
    }
    hataGoster({}, false);
    // The window can be closed and destroyed during the wait below; this pointer then turns null.
    QPointer<GrupPenceresi> ben(this);
    const AyarlarIstemci *istemci = &ayarlarIstemciProvider(oturum_);
    // Copies are taken before the first wait, so later edits in the form do not alter what is
    // being sent.
    const QString aciklama = aciklama_->metin();
    const QSet<qint64> secili = secili_;
    GrupKaydi::Yazma yazma;
    if (akis_) {
        // The functions capture this local pointer and the values, not the window itself.
        GrupAkisi *akis = akis_;
        // The body kept by the flow and the request sent below are made from the same values, so a
        // create restored later repeats what was sent.
        const Json govde = grupGovdesiJson(ad, aciklama, secili);
        GrupAkisi::Gonderim gonderim = [istemci, ad, aciklama, secili](QString kimlik) {
            return istemci->grupOlustur(ad, aciklama, secili, std::move(kimlik));
        };
        yazma = [akis, govde, gonderim] {
            return akis->yaz(govde, gonderim);
        };
    } else {
        const qint64 id = grup_->id;
        yazma = [istemci, id, ad, aciklama, secili] {
            return formIstegi(istemci->grupGuncelle(id, ad, aciklama, secili));
        };
    }
    // A refusal may arrive after the window is gone, hence the check. Errors on "name" and on
    // "display_name" both belong to the one name field; the rest go to the box at the bottom.
    GrupKaydi::Ayar ayar{
        .akis = akis_,
        .bulunamayanSerbest = false,
        .reddet = [ben](const QString &metin, const std::optional<AyarHata> &hata) {
            if (ben)
                ben->hataGoster(metin, hata && (hata->alan() == u"name" || hata->alan() == u"display_name"));
        }};
    QCoro::Task<GrupKaydi::Sonuc> kayit = GrupKaydi::kaydet(durum(), std::move(yazma), std::move(ayar));
    const GrupKaydi::Sonuc s = co_await std::move(kayit);
    // Checked before any member is touched. When nothing was sent there is no outcome to show
    // either.
    if (!ben || s.gonderilmedi)
        co_return;
    if (s.sonuc) {
        // Stored before bitir, because ac reads it once the window has closed.
        sonuc_ = *s.sonuc;
        bitir(true);
    } else if (s.belirsiz) {
        // The window stays open; the redraw brings up the band and the retry label. After a
        // refusal neither branch runs, as reddet is what shows that message.
        guncelle();
    }
}

QCoro::Task<> GrupPenceresi::kaydedildiSay() {
    // Has meaning only for an uncertain create. belirsiz() also guarantees that akis_ is set for
    // the call below.
    if (!belirsiz() || durum().mesgul())
        co_return;
    QPointer<GrupPenceresi> ben(this);
    co_await akis_->kaydedildiSay();
    // The window may have gone during the wait, so its members are used only after this check.
    if (!ben)
        co_return;
    sonuc_ = QStringLiteral("Kullanıcı grubu kaydedildi sayıldı.");
    bitir(true);
}

QCoro::Task<std::optional<QString>> GrupPenceresi::ac(QWidget *baglam, Kapsayici &oturum,
                                                      std::optional<AyGrup> grup,
                                                      QList<AyYetkiModulu> katalog, QSet<qint64> secili) {
    auto *p = new GrupPenceresi(oturum, std::move(grup), std::move(katalog), std::move(secili));
    // The window may already be destroyed when the wait ends, and sonuc() must not be read from it
    // then.
    QPointer<GrupPenceresi> bekci(p);
    const QVariant son = co_await formPenceresiAc(baglam, p);
    // An invalid value means the window closed without a save; the caller gets nothing instead of
    // a message.
    if (!son.isValid() || !bekci)
        co_return std::nullopt;
    co_return bekci->sonuc();
}

} // namespace tarvix
