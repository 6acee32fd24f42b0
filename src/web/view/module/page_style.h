/*
 * Supplies the defaults that a browser would have built in. The layout module loads this text
 * once, as litehtml's master style sheet, and the rules of each page then go over it. Without the
 * display rules, blocks, tables and list items would run on as inline text, and the contents of
 * head, style and script would count as visible.
 */
#pragma once

/// The look that every page starts from, before its own style sheets.
namespace web::pages {

// Sizes in em build on the default font size that LitePage reports: at 20 px an h1 is 40 px, and
// its margin, counted from its own size, 26.8 px. Hiding an element does not take it out of the
// tree, so a script is still found by needsBrowser. The raw string ends at the first closing
// parenthesis followed by a double quote, so that pair must not appear within the rules.
inline constexpr char baseStyle[] = R"(
html, address, blockquote, body, center, dd, div, dl, dt, fieldset, form, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, menu, dir, pre, article, aside, footer, header, hgroup, main, nav, section, figure,
figcaption, details, summary { display: block; }
head, script, style, title, meta, link, noscript, template, base, area, map, param { display: none; }
body { margin: 8px; color: black; }
p, blockquote, dl, figure, pre, ul, ol, menu, dir { margin-top: 1em; margin-bottom: 1em; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 0.83em 0; font-weight: bold; }
h4 { margin: 1.12em 0; font-weight: bold; }
h5 { font-size: 0.83em; margin: 1.5em 0; font-weight: bold; }
h6 { font-size: 0.75em; margin: 1.67em 0; font-weight: bold; }
ul, ol, menu, dir { padding-left: 40px; }
ul, menu, dir { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; }
li { display: list-item; }
dd { margin-left: 40px; }
blockquote { margin-left: 40px; margin-right: 40px; }
b, strong, th { font-weight: bold; }
i, em, cite, var, dfn, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 0.83em; }
big { font-size: 1.17em; }
sub { vertical-align: sub; font-size: 0.83em; }
sup { vertical-align: super; font-size: 0.83em; }
a { color: #0000ee; text-decoration: underline; cursor: pointer; }
img { display: inline-block; }
center { text-align: center; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; }
hr { display: block; height: 0; border-top: 1px solid #999999; margin: 0.5em 0; }
table { display: table; border-spacing: 2px; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
col { display: table-column; }
colgroup { display: table-column-group; }
)";

} // namespace web::pages
