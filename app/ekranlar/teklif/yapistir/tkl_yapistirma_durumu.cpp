/*
 * Keeps the pasted text together with the user's corrections and turns them into the strings the
 * paste window shows. Each correction is an optional value, where empty leaves the decision to the
 * parser, and storing one is followed by a full parse of the same text into y_. The text builders
 * only read y_ and the stored choices, so they match the latest parse without a refresh step of
 * their own.
 */
#include "app/ekranlar/teklif/yapistir/tkl_yapistirma_durumu.h"

#include "app/ekranlar/ortak/pr_sayi.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"

namespace tarvix {

TklYapistirmaDurumu::TklYapistirmaDurumu(QString metin, QString varsayilanPara)
    : metin_(std::move(metin)), varsayilanPara_(std::move(varsayilanPara)) {
    _ayristir();
}

void TklYapistirmaDurumu::_ayristir() {
    TklYapistirmaAyari ayar;
    ayar.ilkSatirBaslik = ilkSatirBaslik_;
    ayar.eslesme = eslesme_;
    ayar.ondalik = ondalik_;
    ayar.varsayilanPara = varsayilanPara_;
    y_ = tklYapistirmaAyristir(metin_, ayar);
    // Only ever switched on: after the user changes an English reading to the Turkish one, the
    // selector has to remain, or there would be no way back.
    if (y_.belirsiz || y_.ingilizce)
        ondalikGoster_ = true;
}

void TklYapistirmaDurumu::_baslikSec(bool baslik) {
    ilkSatirBaslik_ = baslik;
    // A mapping set by hand would override the automatic one, so it is dropped before the parse.
    // The notation choice stays.
    eslesme_.reset();
    _ayristir();
}

void TklYapistirmaDurumu::_ondalikSec(TklOndalik ondalik) {
    ondalik_ = ondalik;
    _ayristir();
}

void TklYapistirmaDurumu::_esle(int sutun, std::optional<TklYapistirmaAlani> alan) {
    // Starts from the mapping in force, automatic or not, so one correction also pins the other
    // columns.
    TklEslesme e = y_.eslesme;
    if (sutun < 0 || sutun >= e.size())
        return;
    // With the price on column 0, giving the price to column 2 leaves column 0 unmapped. Several
    // columns may be left out at once, so atla takes nothing from the others.
    if (alan && *alan != TklYapistirmaAlani::atla)
        for (int j = 0; j < e.size(); ++j)
            if (j != sutun && e.at(j) == alan)
                e[j].reset();
    e[sutun] = alan;
    eslesme_ = e;
    _ayristir();
}

QString TklYapistirmaDurumu::baslik() const {
    return QStringLiteral("Excel'den yapıştır — %1 kalem").arg(y_.kalemler.size());
}

QString TklYapistirmaDurumu::aciklama() const {
    QStringList cumleler;
    if (y_.baslikVar) {
        QString c = QStringLiteral("İlk satır BAŞLIK sayıldı ve eklenmeyecek");
        QStringList dolu;
        for (const QString &h : y_.baslikHucreleri)
            if (!h.isEmpty())
                dolu.append(h);
        if (!dolu.isEmpty())
            c += QStringLiteral(": \"") + dolu.join(QStringLiteral(" · ")) + u'"';
        c += QStringLiteral(". Veri satırıysa \"İlk satır başlık\" işaretini kaldırın.");
        cumleler.append(c);
    } else {
        cumleler.append(QStringLiteral("Başlık satırı yok: sütunlar içerikten tahmin edildi (sıra no ve "
                                       "toplam sütunları atlanır; başlıksız sayılar iskonto / KDV "
                                       "sayılmaz)."));
    }
    // A chosen notation settles the question, so this request goes away even if belirsiz is still
    // set.
    if (y_.belirsiz && !ondalik_)
        cumleler.append(QStringLiteral("Bazı sayılar iki türlü okunabilir (ör. 1,000 = bir mi bin mi?); "
                                       "ondalık biçimini aşağıdan seçin."));
    else if (y_.ingilizce)
        cumleler.append(QStringLiteral("Sayılar İngilizce biçimde okundu (1,500.00 = bin beş yüz)."));
    cumleler.append(QStringLiteral("Yanlış eşlenen sütunu aşağıdan düzeltin. Satır tutarları eklendikten "
                                   "sonra sunucuda hesaplanır."));
    return cumleler.join(u' ');
}

QString TklYapistirmaDurumu::atlananMetni() const {
    const QStringList &a = y_.atlananlar;
    if (a.isEmpty())
        return {};
    // Six skipped rows give the count 6, the first four messages and an ellipsis. The count is
    // filled in before the messages are joined on, so a % sign in them is not taken for a
    // placeholder.
    return QStringLiteral("%1 satır atlandı: ").arg(a.size()) + a.mid(0, 4).join(QStringLiteral("; ")) +
           (a.size() > 4 ? QStringLiteral(" …") : QString());
}

QString TklYapistirmaDurumu::ekleEtiketi() const {
    return QStringLiteral("%1 kalemi ekle").arg(y_.kalemler.size());
}

QString TklYapistirmaDurumu::sutunBasligi(int sutun) const {
    const QString b = y_.basliklar.value(sutun);
    return QStringLiteral("%1. sütun").arg(sutun + 1) + (b.isEmpty() ? QString() : QStringLiteral(": ") + b);
}

TklYapistirmaAlani TklYapistirmaDurumu::sutunAlani(int sutun) const {
    return y_.eslesme.value(sutun).value_or(TklYapistirmaAlani::atla);
}

QStringList TklYapistirmaDurumu::onizlemeHucreleri(const KalemTaslagi &t) {
    if (tklTutarsizTip(t.kalemTipi))
        return {t.ad, {}, {}, {}, {}, {}, {}};
    // A zero discount is left blank, while a zero VAT rate is printed.
    return {t.ad,
            tklSayiKisa(t.miktar),
            t.birim,
            prSayi(t.fiyat, 2),
            t.paraBirimi,
            t.iskontoOrani == 0 ? QString() : tklSayiKisa(t.iskontoOrani),
            tklSayiKisa(t.kdvOrani)};
}

const QStringList &TklYapistirmaDurumu::onizlemeBasliklari() {
    static const QStringList k{QStringLiteral("Ürün / hizmet"), QStringLiteral("Miktar"),
                               QStringLiteral("Birim"),         QStringLiteral("Birim fiyat"),
                               QStringLiteral("Para"),          QStringLiteral("İsk. %"),
                               QStringLiteral("KDV %")};
    return k;
}

} // namespace tarvix
