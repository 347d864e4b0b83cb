/*
 * Turns column keys into what the invoice lists show: which columns appear, how a header click
 * sorts them and what text a cell holds. The catalogue is the single source; the visible columns
 * and the chooser are both filtered from it, so its order decides the display order whatever order
 * the saved keys have. A list takes its keys from FatSutunDeposu::gorunur and narrows them with
 * fatGorunurSutunlar. The chooser only returns the picked keys; keeping them takes a separate call
 * to FatSutunDeposu::yaz.
 */
#include "app/ekranlar/fatura/fat_sutunlar.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/core/uygulama_veri_klasoru.h"
#include "app/ekranlar/fatura/fat_durum.h"
#include "app/ekranlar/fatura/fat_pencere_kabugu.h"
#include "app/ekranlar/fatura/fat_veri.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDir>
#include <QPointer>
#include <QSet>

#include <memory>

namespace tarvix {

namespace {

// Only these two directions are read back from the file. Anything stored under another key is
// ignored by oku and so disappears from the file at the next yaz.
const QStringList kYonler = {QStringLiteral("gelen"), QStringLiteral("giden")};

} // namespace

// Built on the first call and constant afterwards, so references and pointers into it, such as
// those from fatSutunBul, stay valid until the program ends.
const QList<FatSutun> &fatSutunKatalogu() {
    static const QList<FatSutun> k = [] {
        // Keys and sort keys are plain ASCII and go through fromLatin1; the titles hold Turkish
        // letters and must go through fromUtf8, or they would come out garbled.
        const auto s = [](const char *kod, const char *baslik, qreal g, bool sag = false,
                          const char *artan = "", const char *azalan = "", const char *yon = "") {
            return FatSutun{
                QString::fromLatin1(kod),    QString::fromUtf8(baslik), g, sag, QString::fromLatin1(artan),
                QString::fromLatin1(azalan), QString::fromLatin1(yon)};
        };
        return QList<FatSutun>{
            s("onay", "İç Onay", 150, false, "", "", "gelen"),
            s("oto", "Oto", 96, false, "", "", "giden"),
            s("senaryo", "Senaryo", 96),
            s("tarih", "Fatura Tarihi", 104, false, "tarih_artan", "tarih_azalan"),
            s("olusturma", "Oluşturma", 128, false, "", "olusturma_azalan"),
            s("taraf", "Karşı Taraf", 250),
            s("vkn", "VKN / TCKN", 116),
            s("tip", "Tip", 96),
            s("zarf", "Zarf", 128),
            s("ettn", "ETTN", 160),
            s("durum", "Durum", 172),
            s("gib", "GİB Kodu", 80),
            s("para", "Para", 56),
            s("toplam", "Toplam", 124, true, "tutar_artan", "tutar_azalan"),
            s("odenecek", "Ödenecek", 124, true),
            s("matrah", "Matrah", 118, true),
            s("kdv", "KDV", 104, true),
            s("cari", "Cari", 190),
            s("stok_tipi", "Stok Tipi", 150),
            s("not", "Not", 210),
        };
    }();
    return k;
}

// As "no" is not in the catalogue, fatSutunBul does not find it, the chooser does not offer it and
// oku drops it from a stored list. fatHucreMetni still answers for it.
const FatSutun &fatNoSutunu() {
    static const FatSutun s{QStringLiteral("no"),       QStringLiteral("Fatura No"), 168, false,
                            QStringLiteral("no_artan"), QStringLiteral("no_azalan"), {}};
    return s;
}

// Returns null for an unknown key. oku relies on that to drop stored keys the catalogue does not
// have.
const FatSutun *fatSutunBul(const QString &kod) {
    for (const FatSutun &s : fatSutunKatalogu())
        if (s.kod == kod)
            return &s;
    return nullptr;
}

// The same four keys that fatHucreMetni formats as amounts and that the catalogue aligns right.
// "para" is not one of them: it holds the currency code, which is text.
bool fatParaSutunu(const QString &kod) {
    return kod == u"toplam" || kod == u"odenecek" || kod == u"matrah" || kod == u"kdv";
}

// For "giden" the list holds "oto" even when automatic invoicing is off; fatYonSutunlari filters
// it out later. A direction other than the two gets just the ten shared columns.
QStringList fatVarsayilanSutunlar(const QString &yon) {
    QStringList l;
    if (yon == u"gelen")
        l << QStringLiteral("onay");
    if (yon == u"giden")
        l << QStringLiteral("oto");
    l << QStringLiteral("senaryo") << QStringLiteral("tarih") << QStringLiteral("olusturma")
      << QStringLiteral("taraf") << QStringLiteral("vkn") << QStringLiteral("tip") << QStringLiteral("durum")
      << QStringLiteral("toplam") << QStringLiteral("odenecek") << QStringLiteral("cari");
    if (yon == u"gelen")
        l << QStringLiteral("stok_tipi");
    return l;
}

// A column with an empty yon fits both directions. From the twenty, "gelen" gets 19 (without
// "oto"); "giden" gets 19 with otomatik and 18 without it, since "onay" is never offered there.
QList<FatSutun> fatYonSutunlari(const QString &yon, bool otomatik) {
    QList<FatSutun> l;
    for (const FatSutun &s : fatSutunKatalogu())
        if ((s.yon.isEmpty() || s.yon == yon) && (s.kod != u"oto" || otomatik))
            l << s;
    return l;
}

// Saved keys are not changed by the missing page count, they are only hidden. The twelve defaults
// of "gelen", for example, shrink to the seven in kTemel, losing onay, olusturma, vkn, cari and
// stok_tipi. A selection without any basic column gives an empty list.
QList<FatSutun> fatGorunurSutunlar(const QString &yon, bool otomatik, const QStringList &gorunur,
                                   bool sayfaSayisiVar) {
    static const QSet<QString> kTemel = {
        QStringLiteral("senaryo"), QStringLiteral("tarih"),  QStringLiteral("taraf"),   QStringLiteral("tip"),
        QStringLiteral("durum"),   QStringLiteral("toplam"), QStringLiteral("odenecek")};
    const QSet<QString> secili(gorunur.begin(), gorunur.end());
    QList<FatSutun> l;
    for (const FatSutun &s : fatYonSutunlari(yon, otomatik))
        if (secili.contains(s.kod) && (sayfaSayisiVar || kTemel.contains(s.kod)))
            l << s;
    return l;
}

// For "toplam", a click while another sort is active gives "tutar_azalan", the next "tutar_artan",
// the next "tutar_azalan" again. "olusturma" has no ascending key, so each click gives
// "olusturma_azalan".
std::optional<QString> fatSiralamaTiklamasi(const FatSutun &s, const QString &siralama) {
    if (s.artan.isEmpty() && s.azalan.isEmpty())
        return std::nullopt;
    if (siralama == s.azalan && !s.artan.isEmpty())
        return s.artan;
    return s.azalan.isEmpty() ? s.artan : s.azalan;
}

QString fatIlkSatir(const QString &metin) {
    for (QString parca : metin.split(u'\n')) {
        // Splitting at the line feed leaves the carriage return of a Windows line ending on the
        // part, so one is cut off. "\r\nAcil\r\nNot" gives "Acil".
        if (parca.endsWith(u'\r'))
            parca.chop(1);
        if (!parca.trimmed().isEmpty())
            return parca;
    }
    return {};
}

// The csv flag changes only the amounts and the note; the other cells read the same on screen and
// in the export. An unknown key gives an empty text.
QString fatHucreMetni(const FatSatir &r, const QString &kod, bool csv) {
    // The plain CSV number is made without the currency, so in an export the currency is found
    // only in the "para" column.
    const auto para = [&](double x) {
        return csv ? crSayi(x) : crPara(x, r.paraBirimi);
    };
    if (kod == u"no")
        return r.faturaNo;
    if (kod == u"onay")
        return r.onay ? fatOnayEtiketi(r.onay->durum) : QString();
    if (kod == u"oto")
        return r.otomatikPazaryeri;
    if (kod == u"senaryo")
        return fatSenaryoEtiketi(r.senaryo);
    if (kod == u"tarih")
        return r.tarih.isEmpty() ? QString() : crTarih(r.tarih);
    if (kod == u"olusturma")
        return r.olusturma.isEmpty() ? QString() : crTarihSaat(r.olusturma);
    if (kod == u"taraf")
        return r.karsiTaraf;
    if (kod == u"vkn")
        return r.karsiVkn;
    if (kod == u"tip")
        return fatTipEtiketi(r.tip);
    if (kod == u"zarf")
        return r.zarf;
    if (kod == u"ettn")
        return r.uuid;
    // The warning is part of the text itself, so it reaches the CSV as well as the screen.
    if (kod == u"durum")
        return r.gecersiz ? r.durum.etiket + QStringLiteral(" (") + r.gecersizEtiketi() +
                                QStringLiteral(" — toplamlara dahil değil)")
                          : r.durum.etiket;
    if (kod == u"gib")
        return r.durum.gibKodu;
    if (kod == u"para")
        return r.paraBirimi;
    if (kod == u"toplam")
        return para(r.toplam);
    if (kod == u"odenecek")
        return para(r.odenecek);
    // The tax base and the VAT are optional; a missing one leaves the cell empty, which keeps it
    // apart from a real zero.
    if (kod == u"matrah")
        return r.matrah ? para(*r.matrah) : QString();
    if (kod == u"kdv")
        return r.kdv ? para(*r.kdv) : QString();
    if (kod == u"cari")
        return r.cari.ad;
    if (kod == u"stok_tipi")
        return r.stokTipiAd;
    if (kod == u"not")
        return csv ? r.notlar : fatIlkSatir(r.notlar);
    return {};
}

// ---- the store ----

FatSutunDeposu::FatSutunDeposu(QString dosya) : dosya_(std::move(dosya)) {}

QString FatSutunDeposu::varsayilanDosya() {
    return QDir(uygulamaVeriKlasoru()).filePath(QStringLiteral("fatura_sutunlar.json"));
}

// Each direction is checked by itself: one that is missing or is not an array is skipped without
// affecting the other. One whose keys are all unknown stays in the result with an empty list,
// which gorunur treats as not set.
QList<std::pair<QString, QStringList>> FatSutunDeposu::oku() const {
    QList<std::pair<QString, QStringList>> harita;
    const DosyaIcerigi icerik = dosyaIcerigiOku(dosya_);
    if (!icerik.var || !icerik.hata.isEmpty())
        return harita;
    const Json kok = jsonOku(icerik.icerik.toStdString());
    if (!kok.is_object())
        return harita;
    for (const QString &yon : kYonler) {
        const auto it = kok.find(yon.toStdString());
        if (it == kok.end() || !it->is_array())
            continue;
        QStringList kodlar;
        for (const Json &k : *it) {
            // A value that is not a string is turned into its JSON text instead of throwing in
            // get; a number such as 5 becomes "5", which the catalogue does not know, and is
            // dropped.
            const QString kod = k.is_string() ? QString::fromStdString(k.get<std::string>())
                                              : QString::fromStdString(k.dump());
            if (fatSutunBul(kod))
                kodlar << kod;
        }
        harita.append({yon, kodlar});
    }
    return harita;
}

// An empty stored list falls back to the defaults, so a list can't be saved with no columns at
// all.
QStringList FatSutunDeposu::gorunur(const QString &yon) const {
    for (const auto &[y, kodlar] : oku())
        if (y == yon && !kodlar.isEmpty())
            return kodlar;
    return fatVarsayilanSutunlar(yon);
}

// Reads the file again first, so saving "giden" keeps the choice stored for "gelen". The try
// covers the whole body: no exception from reading, building or writing reaches the caller.
void FatSutunDeposu::yaz(const QString &yon, const QStringList &kodlar) const {
    try {
        QList<std::pair<QString, QStringList>> harita = oku();
        bool var = false;
        for (auto &[y, k] : harita)
            if (y == yon) {
                k = kodlar;
                var = true;
            }
        if (!var)
            harita.append({yon, kodlar});
        Json kok = Json::object();
        for (const auto &[y, k] : harita) {
            Json dizi = Json::array();
            for (const QString &kod : k)
                dizi.push_back(kod.toStdString());
            kok[y.toStdString()] = std::move(dizi);
        }
        ozelDosyayaYaz(dosya_, QByteArray::fromStdString(kok.dump()));
    } catch (...) {
    }
}

FatSutunDeposu &fatSutunDeposuProvider(Kapsayici &kapsayici) {
    return kapsayici.al<FatSutunDeposu>();
}

// ---- the chooser ----

QCoro::Task<std::optional<QStringList>> fatSutunSeciciPenceresi(QWidget *baglam, QStringList gorunur,
                                                                bool otomatik, QString yon) {
    const QList<FatSutun> sunulan = fatYonSutunlari(yon, otomatik);
    // Shared by the boxes' callbacks, the buttons and this coroutine, so that all of them see the
    // same set while the dialog is open.
    auto secili = std::make_shared<QSet<QString>>(gorunur.begin(), gorunur.end());
    auto *govde = new QWidget;
    auto *sarma = new SarmaliDuzen(8, 6, false, govde);
    QList<QPointer<DpxOnayKutusu>> kutular;
    auto *uygula = new DpxDugme({.etiket = QStringLiteral("Uygula"), .birincil = true});
    uygula->setObjectName(QStringLiteral("fat-sutun-uygula"));
    const auto uygulaGuncelle = [secili, u = QPointer<DpxDugme>(uygula)] {
        if (!u)
            return;
        // The keys are read from the set at the click, not when the action is set. With an empty
        // set the button loses its action as well as being disabled.
        u->setEylem(secili->isEmpty() ? std::function<void()>{} : std::function<void()>([secili, u] {
            if (u)
                dpxDiyalogKapat(u, QVariant::fromValue(QStringList(secili->begin(), secili->end())));
        }));
        u->setEnabled(!secili->isEmpty());
    };
    for (const FatSutun &s : sunulan) {
        auto *k = new DpxOnayKutusu(secili->contains(s.kod), s.baslik, {}, {}, govde);
        k->setObjectName(QStringLiteral("fat-sutun-") + s.kod);
        k->setFixedWidth(180);
        k->setDegisti([secili, kod = s.kod, uygulaGuncelle](bool d) {
            if (d)
                secili->insert(kod);
            else
                secili->remove(kod);
            uygulaGuncelle();
        });
        sarma->addWidget(k);
        kutular << k;
    }
    auto *varsayilan = new DpxDugme({.etiket = QStringLiteral("Varsayılana dön")});
    varsayilan->setEylem([secili, kutular, sunulan, yon, uygulaGuncelle] {
        const QStringList v = fatVarsayilanSutunlar(yon);
        *secili = QSet<QString>(v.begin(), v.end());
        // kutular and sunulan were filled in the same loop, so index i means the same column in
        // both.
        for (int i = 0; i < kutular.size(); ++i)
            if (kutular[i])
                kutular[i]->setDeger(secili->contains(sunulan[i].kod));
        uygulaGuncelle();
    });
    auto *vazgec = new DpxDugme({.etiket = QStringLiteral("Vazgeç")});
    vazgec->setEylem([vazgec] { dpxDiyalogKapat(vazgec); });
    uygulaGuncelle();
    auto *kabuk = new FatPencereKabugu(
        {.baslik = QStringLiteral("Sütunlar"),
         .altBaslik = QStringLiteral("\"Fatura No\" her zaman görünür; seçim bu bilgisayarda saklanır."),
         .simge = Ikon{0xf0db},
         .renk = Tema::birincil,
         .govde = govde,
         .eylemler = {varsayilan, vazgec, uygula},
         .enFazlaGenislik = 420});
    kabuk->setObjectName(QStringLiteral("fat-sutun-secici"));
    const QVariant sonuc = co_await fatPencereAc(baglam, kabuk, true);
    // "Vazgeç" closes without a value, which arrives here as an invalid variant and must be told
    // apart from a chosen list.
    if (!sonuc.isValid())
        co_return std::nullopt;
    const QStringList secilen = sonuc.toStringList();
    // The set gives its keys in no fixed order and may still hold keys that were passed in but not
    // offered. Walking sunulan restores the catalogue order and drops those.
    const QSet<QString> s(secilen.begin(), secilen.end());
    QStringList sirali;
    for (const FatSutun &c : sunulan)
        if (s.contains(c.kod))
            sirali << c.kod;
    co_return sirali;
}

} // namespace tarvix
