#pragma once

// What the paste window shows and the three corrections the user makes, without a widget: the
// header row, one column's field and the number notation each re-run the parser on the same
// text. The window draws this state; its tests read it directly.

#include "app/ekranlar/teklif/yapistir/tkl_yapistirma.h"

namespace tarvix {

class TklYapistirmaDurumu {
public:
    TklYapistirmaDurumu(QString metin, QString varsayilanPara);

    const TklYapistirma &y() const { return y_; }
    const QString &metin() const { return metin_; }
    // Once the notation was uncertain or English, its selector stays.
    bool ondalikGoster() const { return ondalikGoster_; }
    std::optional<TklOndalik> ondalikSecimi() const { return ondalik_; }

    void _baslikSec(bool baslik); // the mapping goes back to automatic
    void _ondalikSec(TklOndalik ondalik);
    void _esle(int sutun, std::optional<TklYapistirmaAlani> alan); // a field feeds one column

    QString baslik() const;                // "Excel'den yapıştır — 3 kalem"
    QString aciklama() const;              // the grey notice under the title
    QString atlananMetni() const;          // empty when nothing was skipped
    QString ekleEtiketi() const;           // "3 kalemi ekle"
    QString sutunBasligi(int sutun) const; // "2. sütun: Fiyat"
    // The field a column's selector shows: its own, or "— Kullanma —" when not mapped.
    TklYapistirmaAlani sutunAlani(int sutun) const;
    // The preview's seven cells of a draft: name, quantity, unit, price, currency, discount, VAT.
    static QStringList onizlemeHucreleri(const KalemTaslagi &t);
    static const QStringList &onizlemeBasliklari();

private:
    void _ayristir();

    QString metin_;
    QString varsayilanPara_;
    TklYapistirma y_;
    std::optional<TklEslesme> eslesme_;
    std::optional<TklOndalik> ondalik_;
    std::optional<bool> ilkSatirBaslik_;
    bool ondalikGoster_ = false;
};

} // namespace tarvix
