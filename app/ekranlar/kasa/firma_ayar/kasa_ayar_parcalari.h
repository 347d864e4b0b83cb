#pragma once

#include <QRgb>
#include <QString>

#include <functional>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace tarvix {

class DpxDugme;
class DpxGirdi;

// Small pieces the settings forms share.
// A titled section; its layout takes the section's rows.
QVBoxLayout *ksAyarBolumu(QVBoxLayout *form, const QString &baslik);
// A one-line field that reports each edit; numeric fields take digits, "." and "," only.
DpxGirdi *ksAyarGirdisi(const QString &anahtar, bool sayisal, std::function<void(const QString &)> degisti,
                        const QString &ipucu = {});
// A line of text in a colour, at a pixel size.
QLabel *ksAyarYazisi(const QString &metin, int boyut, QRgb renk, bool kalin = false);
// The column of a form in form: its margins and the gap between its sections.
QVBoxLayout *ksAyarFormDizisi(QWidget *form);
// The preview's column in panel, opened by its title and a note on how near it comes.
QVBoxLayout *ksAyarOnizlemeDizisi(QWidget *panel, QLabel *baslik, const QString &not_);
// The logo's state line in a section: the state text and "Kaldır", which runs kaldir.
struct KsLogoDurumu {
    QLabel *durum;
    DpxDugme *kaldir;
};
KsLogoDurumu ksLogoDurumuEkle(QVBoxLayout *bolum, std::function<void()> kaldir);

} // namespace tarvix
