#pragma once

// The product card's pieces above its tabs and on its summary: the key figures, the strip of
// missing information, the stock per warehouse, the price section, the identity card and the
// description card. They only draw what they are given; the actions come from the dialog.

#include "app/ekranlar/depo/fiyat/fiyat_saglayicilar.h"
#include "app/ekranlar/depo/kart/kart_kurallari.h"
#include "app/kit/ikon.h"
#include "app/kit/uzerinde_dugmesi.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace tarvix {

class Kapsayici;

// A white card with a header (icon, title, optional subtitle and trailing element) over a padded
// body.
QWidget *kartKutusu(Ikon simge, QRgb renk, const QString &baslik, QWidget *govde,
                    const QString &altBaslik = {}, QWidget *sondaki = nullptr);

// One key figure: caption, large value with its unit, one grey line, an accent bar down the left
// edge; with an action a badge at its top right, the accent on its border under the mouse, and a
// click runs it.
class StatKutusuKarti : public UzerindeDugmesi {
    Q_OBJECT
public:
    StatKutusuKarti(StatKutusu kutu, std::function<void()> eylem, QWidget *ust = nullptr);
    const StatKutusu &kutu() const { return kutu_; }
    bool eylemVar() const { return static_cast<bool>(eylem_); }
    // The value as drawn (the two-coloured one joined).
    QString degerMetni() const;

    static constexpr int kYukseklik = 86;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    StatKutusu kutu_;
    std::function<void()> eylem_;
};

// The key figures in a grid of ⌊width / 190⌋ columns (2 at least), 12 px apart.
class StatIzgarasi : public QWidget {
    Q_OBJECT
public:
    StatIzgarasi(const UrunKartiDetayi &detay, std::function<void()> stokHareketi,
                 std::function<void()> ayarlar, QWidget *ust = nullptr);
    QList<StatKutusuKarti *> kutular() const { return kutular_; }
    int sutunSayisi() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    QList<StatKutusuKarti *> kutular_;
};

// The pale amber strip "Bu üründe N eksik bilgi var" with one chip per missing item.
class EksikSeridi : public QWidget {
    Q_OBJECT
public:
    EksikSeridi(const UrunKarti &kart, std::function<void()> bilgiAc, std::function<void()> ayarSekmesi,
                QWidget *ust = nullptr);
    QStringList cipler() const;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
};

// "Depo Bazlı Stok": one tile per warehouse and the total.
QWidget *depoIzgarasi(const UrunKartiDetayi &detay);
// "Künye": the identity rows; "Düzenle" in its header with an action.
QWidget *bilgiKarti(const UrunKarti &kart, std::function<void()> duzenle);
// "Açıklama", or null when nothing is left of the text.
QWidget *aciklamaKarti(const QString &aciklama);

// "Fiyat": the price summary of the card, watched by itself; hidden when the price information is
// refused (403) or missing (404). Its title's link opens the price dialog when the price
// information may be written.
class FiyatBolumu : public QWidget {
    Q_OBJECT
public:
    FiyatBolumu(Kapsayici &oturum, qint64 kartId, std::function<void(const FiyatKartBilgisi &)> fiyatDuzenle,
                QWidget *ust = nullptr);
    // The title's link ("Düzenle" / "Fiyat Tanımla"); null while not offered.
    QWidget *baglanti() const { return baglanti_; }

private:
    void yenile();

    std::function<void(const FiyatKartBilgisi &)> fiyatDuzenle_;
    FiyatKartSaglayici::Izleme izleme_;
    QVBoxLayout *dizi_;
    QWidget *kart_ = nullptr;
    QWidget *baglanti_ = nullptr;
};

} // namespace tarvix
