#pragma once

#include <QRgb>
#include <QString>

#include <functional>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace tarvix {

class DpxGirdi;

// Small pieces the settings forms share.
// A titled section; its layout takes the section's rows.
QVBoxLayout *ksAyarBolumu(QVBoxLayout *form, const QString &baslik);
// A one-line field that reports each edit; numeric fields take digits, "." and "," only.
DpxGirdi *ksAyarGirdisi(const QString &anahtar, bool sayisal, std::function<void(const QString &)> degisti,
                        const QString &ipucu = {});
// A line of text in a colour, at a pixel size.
QLabel *ksAyarYazisi(const QString &metin, int boyut, QRgb renk, bool kalin = false);

} // namespace tarvix
