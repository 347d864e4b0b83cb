// The grid's paste paths; the grid's own members, kept apart from its painting and keys.
#include "app/ekranlar/teklif/izgara/tkl_izgara_yapistirma.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/ortak/pr_sayi.h"
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/izgara/teklif_kalem_izgarasi.h"
#include "app/ekranlar/teklif/izgara/tkl_katalog_penceresi.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/ekranlar/teklif/yapistir/tkl_pano_metni.h"
#include "app/ekranlar/teklif/yapistir/tkl_yapistirma.h"
#include "app/ekranlar/teklif/yapistir/tkl_yapistirma_penceresi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

// Fills every hook, so code that calls one without testing it can rely on this set. The hooks that
// open a window return its task directly, and the caller does the waiting.
TklYapistirmaSorulari TklYapistirmaSorulari::varsayilan() {
    TklYapistirmaSorulari s;
    // The clipboard is read when the hook is called, not when the set is built.
    s.pano = [] {
        return QApplication::clipboard()->text();
    };
    s.ondalik = [](QWidget *baglam, QString metin, std::pair<double, double> yorumlar) {
        return tklOndalikSor(baglam, std::move(metin), yorumlar);
    };
    s.pencere = [](QWidget *baglam, QString metin, QString para) {
        return tklYapistirmaPenceresi(baglam, std::move(metin), std::move(para));
    };
    s.bildirim = [](QWidget *baglam, QString mesaj, QString alt, bool hata) {
        dpxBildirim(baglam, mesaj, {.alt = alt, .hata = hata});
    };
    s.onay = [](QWidget *baglam, QString baslik, QString onayEtiketi, DpxOnayAyari ayar) {
        return dpxOnay(baglam, std::move(baslik), std::move(onayEtiketi), std::move(ayar));
    };
    s.gorselDosyasi = [](QWidget *baglam) {
        return tklGorselDosyasiSor(baglam);
    };
    s.katalog = [](QWidget *baglam, TklKatalogDurumu::Arama arama, TklKatalogDurumu::Secim secim) {
        return tklKatalogPenceresi(baglam, std::move(arama), std::move(secim));
    };
    return s;
}

// Turns pasted text into what the column stores. Columns that are neither a check nor an option
// get the text back unchanged.
QString tklYapistirilanSecim(TklSutun s, const QString &deger) {
    const TklHucreTuru tur = tklSutunBilgisi(s).tur;
    if (tur == TklHucreTuru::onay) {
        static const QStringList kEvet{QStringLiteral("1"), QStringLiteral("evet"), QStringLiteral("true"),
                                       QStringLiteral("x"), QStringLiteral("var")};
        // A check column never refuses a value: " Evet " gives "1", and anything outside the list,
        // such as "2", gives "0".
        return kEvet.contains(crKucuk(deger.trimmed())) ? QStringLiteral("1") : QStringLiteral("0");
    }
    if (tur != TklHucreTuru::secim)
        return deger;
    const QString kucuk = crKucuk(deger);
    // An exact key, a label or a key in another letter case will do, and the first option that
    // matches wins. The value is not trimmed here; _panodanYapistir has done that already.
    for (const auto &[anahtar, etiket] : tklSecenekler(s))
        if (anahtar == deger || crKucuk(etiket) == kucuk || crKucuk(anahtar) == kucuk)
            return anahtar;
    // _panodanYapistir catches this and shows the text as the grid's warning.
    throw TklHucreHatasi(QStringLiteral("Geçersiz seçim: ") + deger);
}

// Asks which of two readings is meant. For "1.234" the first button offers the Turkish reading,
// 1234, and the second the English one, 1.234. The chosen number travels through the dialog's
// result as a QVariant, and an invalid QVariant means no choice.
QCoro::Task<std::optional<double>> tklOndalikSor(QWidget *baglam, QString metin,
                                                 std::pair<double, double> yorumlar) {
    auto *kutu = new QFrame;
    kutu->setObjectName(QStringLiteral("tk-ondalik-sorusu"));
    kutu->setAttribute(Qt::WA_StyledBackground);
    kutu->setStyleSheet(QStringLiteral("#tk-ondalik-sorusu { background: %1; border-radius: 16px; }")
                            .arg(Tema::stilRengi(Tema::Palet::beyaz)));
    auto *dizi = dpxDikeyDuzen(kutu, 12, {24, 20, 24, 20});
    QLabel *baslik = dpxDuzEtiket(u'"' + metin + QStringLiteral("\" nasıl okunsun?"), kutu);
    baslik->setFont(dpxYazi(16, QFont::Bold));
    dizi->addWidget(baslik);
    QLabel *aciklama =
        dpxDuzEtiket(QStringLiteral("Bu sayı Türkçe ve İngilizce yazımda farklı değerlerdir."), kutu);
    aciklama->setWordWrap(true);
    dizi->addWidget(aciklama);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    // The click handlers keep a guarded pointer and their own copy of the result, since they run
    // long after the dugme call that made them has returned.
    QPointer<QFrame> k = kutu;
    const auto dugme = [&](const QString &etiket, QVariant sonuc, bool birincil, const char *ad) {
        auto *d = new DpxDugme({.etiket = etiket,
                                .birincil = birincil,
                                .eylem =
                                    [k, sonuc] {
                                        if (k)
                                            dpxDiyalogKapat(k, sonuc);
                                    }},
                               kutu);
        d->setObjectName(QLatin1String(ad));
        dugmeler->addWidget(d);
    };
    // The empty QVariant makes this button the same as closing without an answer; a number, even
    // 0, is valid and counts as a choice.
    dugme(QStringLiteral("Vazgeç"), QVariant(), false, "tk-ondalik-vazgec");
    dugme(tklSayiKisa(yorumlar.first), yorumlar.first, true, "tk-ondalik-tr");
    dugme(tklSayiKisa(yorumlar.second), yorumlar.second, true, "tk-ondalik-en");
    dizi->addLayout(dugmeler);
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, kutu);
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toDouble();
}

// Creates the default hooks on first use. Callers keep the returned pointer across their waits, so
// the set stays alive if the grid is destroyed or the hooks are replaced meanwhile.
std::shared_ptr<TklYapistirmaSorulari> TeklifKalemIzgarasi::yapistirmaSorulari() {
    if (!yapistirmaSorulari_)
        yapistirmaSorulari_ = std::make_shared<TklYapistirmaSorulari>(TklYapistirmaSorulari::varsayilan());
    return yapistirmaSorulari_;
}

// Replaces the whole set; a paste already under way goes on with the one it holds. The ondalik,
// pencere, bildirim and onay hooks are called in places without a test, so they must be filled,
// while pano, gorselDosyasi and katalog may be empty.
void TeklifKalemIzgarasi::yapistirmaSorulariAyarla(TklYapistirmaSorulari sorular) {
    yapistirmaSorulari_ = std::make_shared<TklYapistirmaSorulari>(std::move(sorular));
}

QCoro::Task<std::optional<double>> TeklifKalemIzgarasi::_ondalikSor(QString metin,
                                                                    std::pair<double, double> yorumlar) {
    // The hooks are held across the wait: the grid may go meanwhile.
    const std::shared_ptr<TklYapistirmaSorulari> s = yapistirmaSorulari();
    co_return co_await s->ondalik(this, std::move(metin), yorumlar);
}

// Decides between two kinds of paste: a single value goes into the selected cell of an existing
// line, and everything else is handed to yapistir() to become new lines.
QCoro::Task<> TeklifKalemIzgarasi::_panodanYapistir() {
    QPointer<TeklifKalemIzgarasi> ben = this;
    const std::shared_ptr<TklYapistirmaSorulari> s = yapistirmaSorulari();
    const QString metin = s->pano ? s->pano() : QString();
    if (!isVisible() || metin.trimmed().isEmpty() || _kilitli())
        co_return;
    const int satir = _satir();
    // Without a selected line, or on the draft row, there is no cell to change, so even a single
    // value becomes a line.
    if (tklCokHucreliMi(metin) || satir < 0 || _taslakSecili()) {
        co_await yapistir(metin);
        co_return;
    }
    const QList<TeklifKalem> l = _kalemler();
    if (satir >= l.size())
        co_return;
    // Line and column are copied before the question, so the value goes to the cell that was
    // selected at the time of the paste even if the selection moves while the user decides.
    const TeklifKalem kalem = l[satir];
    const TklSutun sutun = seciliSutun_;
    if (!_duzenlenebilir(satir, sutun))
        co_return;
    QString deger = metin.trimmed();
    const TklHucreTuru tur = tklSutunBilgisi(sutun).tur;
    if (tur == TklHucreTuru::sayi) {
        // Only a number with two readings leads to a question. If "1.234" is answered with 1234,
        // tklSayiGirdisi writes that number back as input text, and it then takes the same path as
        // any other value.
        if (const auto yorumlar = tklOndalikYorumlari(deger)) {
            const std::optional<double> secim = co_await _ondalikSor(deger, *yorumlar);
            if (!ben || !secim || !ben->isVisible())
                co_return;
            deger = tklSayiGirdisi(*secim);
        }
    }
    // A refused value, such as an unknown option, leaves the line as it was and becomes the grid's
    // warning text.
    try {
        ben->_guncelle(kalem, tklHucreGovdesi(sutun, kalem, tklYapistirilanSecim(sutun, deger)));
    } catch (const TklHucreHatasi &h) {
        ben->uyari_ = h.mesaj();
        ben->viewport()->update();
    }
}

// Unlike _panodanYapistir this never fills a selected cell: even one value goes through the window
// as a line. An empty clipboard is answered with a message instead of silence.
QCoro::Task<> TeklifKalemIzgarasi::araclaYapistir() {
    const std::shared_ptr<TklYapistirmaSorulari> s = yapistirmaSorulari();
    const QString metin = s->pano ? s->pano() : QString();
    if (metin.trimmed().isEmpty()) {
        if (isVisible())
            s->bildirim(this, QStringLiteral("Panoda metin yok"),
                        QStringLiteral("Excel'de hücreleri kopyalayın (Ctrl+C)."), true);
        co_return;
    }
    co_await yapistir(metin);
}

// Parses, checks the row limit, lets the user confirm in the window, then adds the lines in bulk.
// The text is taken by value because it must last through the waits.
QCoro::Task<> TeklifKalemIzgarasi::yapistir(QString metin) {
    QPointer<TeklifKalemIzgarasi> ben = this;
    if (_kilitli())
        co_return;
    const std::shared_ptr<TklYapistirmaSorulari> s = yapistirmaSorulari();
    const QList<QStringList> satirlar = tklTsvAyristir(metin);
    if (satirlar.isEmpty()) {
        s->bildirim(this, QStringLiteral("Yapıştırılan metinde kalem bulunamadı"), {}, true);
        co_return;
    }
    // Only a block at the limit needs the header decision to count its data rows.
    qsizetype veri = satirlar.size();
    // With 2001 rows, a header leaves 2000 data rows and the block passes; without one it is
    // refused. At 2002 rows even a header would not help, so the fuller parse is skipped.
    if (veri == kTklYapistirmaEnCokSatir + 1 && tklYapistirmaAyristir(metin).baslikVar)
        --veri;
    if (veri > kTklYapistirmaEnCokSatir) {
        s->bildirim(
            this, QStringLiteral("En çok %1 satır yapıştırılabilir").arg(prSayi(kTklYapistirmaEnCokSatir, 0)),
            QStringLiteral("Yapıştırılan blokta %1 satır var; bloğu parçalara bölüp ayrı ayrı "
                           "yapıştırın.")
                .arg(prSayi(double(veri), 0)),
            true);
        co_return;
    }
    const QString para = _varsayilanPara();
    const std::optional<QList<KalemTaslagi>> taslaklar = co_await s->pencere(this, metin, para);
    // The window may have stayed open for long, so the grid's existence, visibility and lock are
    // tested again. No result or an empty list ends the paste without a message.
    if (!ben || !taslaklar || taslaklar->isEmpty() || !ben->isVisible() || ben->_kilitli())
        co_return;
    QPointer<TeklifEditorDenetcisi> d = ben->denetci_;
    if (!d)
        co_return;
    const TklTopluSonuc sonuc = co_await d->topluEkle(*taslaklar);
    if (!ben || !ben->isVisible())
        co_return;
    s->bildirim(ben, sonuc.baslik(), sonuc.altMetin(), sonuc.hataMi());
    // The index just past the last line is the row for a new one, the same place yeniSatir()
    // selects, so the user can go on typing after the pasted lines.
    if (!ben->_kilitli())
        ben->_sec(int(ben->_kalemler().size()), TklSutun::ad);
}

} // namespace tarvix
