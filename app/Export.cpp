// Export.cpp - qorvane --export. The plan is read, projected and drawn by the
// same routines as in the window: the paint handler's drawing for the screen
// formats, the print page through the PDF printer's driver for PDF, and the
// view's figures for CSV. Nothing reaches the output's name until the file is
// complete: it is written beside it under a hidden name and renamed.
#include "app/Export.h"

#include "commun1/COMMUN1.h"
#include "plan/PlanFile.h"
#include "plan/WorkingPlan.h"
#include "platform/gdi/ImageDC.h"
#include "platform/gdi/SvgDrawing.h"
#include "platform/kernel/Cp1252.h"
#include "platform/print/Print.h"
#include "platform/print/PrinterSettings.h"
#include "platform/user/User.h"
#include "projection/Projection.h"
#include "projection/ProjectionResults.h"
#include "reports/Layout.h"
#include "reports/Painter.h"
#include "reports/ViewState.h"
#include "reports/ViewTable.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

enum class Format { Pdf, Png, Svg, Csv };

struct Failure {
    std::string message;
};

// The printer "PDF File" of the printer list.
constexpr const char* PDF_DRIVER = "PDF";
constexpr const char* PDF_DEVICE = "PDF File";
constexpr const char* PDF_PORT = "FILE:";

std::optional<Format> format_of(const std::string& output) {
    std::string extension = fs::path(output).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".pdf") {
        return Format::Pdf;
    }
    if (extension == ".png") {
        return Format::Png;
    }
    if (extension == ".svg") {
        return Format::Svg;
    }
    if (extension == ".csv") {
        return Format::Csv;
    }
    return std::nullopt;
}

View view_of(ExportView view) {
    switch (view) {
    case ExportView::Report1:
        return View::Report1;
    case ExportView::Report2:
        return View::Report2;
    case ExportView::Report3:
        return View::Report3;
    case ExportView::Report4:
        return View::Report4;
    case ExportView::Incomes:
        return View::ListIncomes;
    case ExportView::Expenses:
        return View::ListExpenses;
    case ExportView::All:
        return View::ListAll;
    }
    return View::Nothing;
}

std::string quoted(const std::string& path) {
    return "'" + path + "'";
}

// A hidden file beside the output, made for this run; the caller removes or
// renames it.
struct TemporaryBeside {
    std::string path;
    int fd = -1;

    explicit TemporaryBeside(const std::string& output) {
        const fs::path target(output);
        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        std::string pattern = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
        fd = ::mkstemp(pattern.data());
        if (fd >= 0) {
            path = pattern;
        }
    }
    ~TemporaryBeside() {
        if (fd >= 0) {
            ::close(fd);
        }
        if (!path.empty()) {
            ::unlink(path.c_str());
        }
    }
    TemporaryBeside(const TemporaryBeside&) = delete;
    TemporaryBeside& operator=(const TemporaryBeside&) = delete;
};

std::string reason(int error) {
    return std::strerror(error);
}

// Writes bytes to output whole: into the hidden file, flushed, then renamed.
std::optional<Failure> publish_bytes(const std::string& output, const std::string& bytes) {
    TemporaryBeside file(output);
    if (file.fd < 0) {
        return Failure{"cannot write " + quoted(output) + ": " + reason(errno)};
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(file.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Failure{"cannot write " + quoted(output) + ": " + reason(errno)};
        }
        done += static_cast<std::size_t>(n);
    }
    // A file made by mkstemp is private; the output gets the usual rights.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(file.fd, 0666 & ~mask);
    if (::fsync(file.fd) != 0 || ::close(file.fd) != 0) {
        file.fd = -1;
        return Failure{"cannot write " + quoted(output) + ": " + reason(errno)};
    }
    file.fd = -1;
    if (::rename(file.path.c_str(), output.c_str()) != 0) {
        return Failure{"cannot write " + quoted(output) + ": " + reason(errno)};
    }
    file.path.clear();
    return std::nullopt;
}

// The window's state at start-up, then the plan read and projected as File,
// Open leaves it, the decade and the view chosen as the View and Reports
// menus choose them.
std::optional<Failure> load_plan(const CommandLine& line, const PaintParams& params) {
    WorkingPlan& plan = working_plan();
    start_working_plan(plan, COMMUN1::GETCURRENTYEAR());
    VIEW.VIDEO = true;
    set_font_name("System");
    LAYOUT.AUTOSCALE = false;
    LAYOUT.SCALINGDONE = false;
    ProjectionResults& results = projection_results();
    results.CALCULATIONDONE = 0;
    const PlanFileResult read = READFILE(plan, line.plan);
    if (!read.ok()) {
        // The window's message, without its word on the plan in memory.
        std::string message = read.message;
        constexpr std::string_view UNCHANGED = " The plan in memory is unchanged.";
        if (message.ends_with(UNCHANGED)) {
            message.resize(message.size() - UNCHANGED.size());
        }
        return Failure{message};
    }
    if (plan.SESSIONCOUNT <= 0) {
        return Failure{"the plan file " + quoted(line.plan) + " holds no items: there is nothing to show"};
    }
    plan.ISNEWFILE = false;
    if (!CALCULATE(results, plan)) {
        return Failure{"the plan file " + quoted(line.plan) + " holds nothing to project"};
    }
    const int begin = 10 * (line.decade - 1);
    results.KBEGIN = static_cast<std::int16_t>(begin);
    results.AGERPT10 = static_cast<std::int16_t>(results.AGERPT + begin);
    results.YRS10 = static_cast<std::int16_t>(plan.YRS + begin);
    VIEW.REPORTSELECTED = static_cast<std::int16_t>(view_of(line.view));
    SCALEALL(params.client);
    return std::nullopt;
}

// What the painter is told of the window: one of the drawing's size showing
// the plan under the name it would have there.
PaintParams paint_params(const CommandLine& line) {
    PaintParams params;
    params.client = {line.width, line.height};
    // As the window shows it: Windows-1252, "?" for a character it lacks.
    params.filename = utf8_to_cp1252(plan_display_name(line.plan));
    return params;
}

std::optional<Failure> export_picture(const CommandLine& line, const PaintParams& params, Format format) {
    if (format == Format::Png) {
        ImageDC image(line.width, line.height);
        (void)PAINT(image.dc(), params);
        auto png = image.png_bytes();
        if (!png.ok()) {
            return Failure{png.message()};
        }
        return publish_bytes(line.output, png.value());
    }
    auto svg = DrawSvg(line.width, line.height, [&params](HDC dc) { (void)PAINT(dc, params); });
    if (!svg.ok()) {
        return Failure{svg.message()};
    }
    return publish_bytes(line.output, svg.value());
}

// The page as File, Print prints it on "PDF File": the driver publishes its
// file in a folder of this run beside the output, which then takes its name.
std::optional<Failure> export_pdf(const CommandLine& line, const PaintParams& params) {
    const fs::path target(line.output);
    const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string pattern = (parent / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return Failure{"cannot write " + quoted(line.output) + ": " + reason(errno)};
    }
    std::error_code absolute_error;
    const fs::path folder = fs::absolute(fs::path(pattern), absolute_error);
    struct RemoveFolder {
        fs::path folder;
        ~RemoveFolder() {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } remove_folder{folder};
    PrinterSettings::instance().set_value(PDF_DRIVER, PDF_DEVICE, "folder", folder.string());
    HDC dc = CreateDC(PDF_DRIVER, PDF_DEVICE, PDF_PORT, nullptr);
    if (dc == nullptr) {
        return Failure{"the PDF printer cannot start (its driver PDF.DRV is missing)"};
    }
    bool printed = Escape(dc, STARTDOC, 7, "Qorvane", nullptr) > 0;
    if (printed) {
        // A long list goes on over further pages, as File, Print prints it.
        const int pages = printed_page_count(dc, params);
        for (int page = 0; page < pages && printed; ++page) {
            const bool drawn = draw_printed_page(dc, params, page);
            printed = Escape(dc, NEWFRAME, 0, nullptr, nullptr) > 0 && drawn;
        }
        printed = Escape(dc, ENDDOC, 0, nullptr, nullptr) > 0 && printed;
    }
    DeleteDC(dc);
    std::optional<fs::path> published;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".pdf") {
            published = entry.path();
        }
    }
    if (!printed || !published) {
        return Failure{"the PDF printer did not write the page of " + quoted(line.plan)};
    }
    if (::rename(published->c_str(), line.output.c_str()) != 0) {
        return Failure{"cannot write " + quoted(line.output) + ": " + reason(errno)};
    }
    return std::nullopt;
}

std::optional<Failure> export_csv(const CommandLine& line) {
    const View view = view_of(line.view);
    const bool list = view == View::ListIncomes || view == View::ListExpenses || view == View::ListAll;
    const TableRows rows = list ? list_rows(view) : projection_rows();
    return publish_bytes(line.output, cp1252_to_utf8(comma_separated(rows)));
}

} // namespace

std::string plan_display_name(const std::string& path) {
    std::error_code error;
    const fs::path relative = fs::path(path).lexically_proximate(fs::current_path(error));
    if (!error && !relative.empty() && relative.string().size() < path.size()) {
        return relative.string();
    }
    return path;
}

int run_export(const CommandLine& line) {
    const std::optional<Format> format = format_of(line.output);
    if (!format) {
        std::fprintf(stderr,
                     "qorvane: cannot tell the format of %s: its name must end in .pdf, .png, .svg or .csv\n",
                     quoted(line.output).c_str());
        return 2;
    }
    // Nothing is shown: the drawing needs no display.
    DrawWithoutDisplay();
    // The painter sees a window of the drawing's size.
    const PaintParams params = paint_params(line);
    std::optional<Failure> failure = load_plan(line, params);
    if (!failure) {
        switch (*format) {
        case Format::Pdf:
            failure = export_pdf(line, params);
            break;
        case Format::Png:
        case Format::Svg:
            failure = export_picture(line, params, *format);
            break;
        case Format::Csv:
            failure = export_csv(line);
            break;
        }
    }
    if (failure) {
        std::fprintf(stderr, "qorvane: %s\n", failure->message.c_str());
        return 1;
    }
    return 0;
}
